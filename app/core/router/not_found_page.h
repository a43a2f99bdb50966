#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora {

// The page of a location no route matches, and of a route no module gave a page.
class NotFoundPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(QString route READ route CONSTANT)
  Q_PROPERTY(QString text READ text CONSTANT)

 public:
  explicit NotFoundPage(QString route, QObject* parent = nullptr) : QObject(parent), route_(std::move(route)) {}

  QString route() const { return route_; }
  QString text() const { return QStringLiteral("Page not found"); }

 private:
  QString route_;
};

}  // namespace velmora
