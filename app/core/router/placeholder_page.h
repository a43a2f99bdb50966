#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <functional>

namespace velmora {

// Stands in for a page that is not built yet, naming its route; also the "Coming soon" page and
// the page for a location no route matches.
class PlaceholderPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(QString route READ route CONSTANT)
  Q_PROPERTY(QString text READ text CONSTANT)

 public:
  PlaceholderPage(QString route, QString text, QObject* parent = nullptr)
      : QObject(parent), route_(std::move(route)), text_(std::move(text)) {}

  QString route() const { return route_; }
  QString text() const { return text_; }

  // Called by the screen once, after its first frame.
  Q_INVOKABLE void shown() {
    if (onShown) onShown(this);
  }
  std::function<void(PlaceholderPage*)> onShown;

 private:
  QString route_;
  QString text_;
};

}  // namespace velmora
