#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace velmora {

// The rules of the tab area: which tab a path belongs to and how wide its page may grow.
class AppShellRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit AppShellRules(QObject* parent = nullptr) : QObject(parent) {}

  // "/home", "/for-you", "/support", "/cart", in tab order.
  static const QStringList& tabPaths();

  // The first tab whose path starts the given path, or -1.
  Q_INVOKABLE static int tabIndex(const QString& path);
  Q_INVOKABLE static QString tabPath(int index);
  // The widest the page may be beside the side navigation, in logical pixels (not scaled);
  // 0 means no limit.
  Q_INVOKABLE static double maxWidth(const QString& path);
  // Narrow windows keep the top safe area on tab pages except the two with a hero at the top.
  Q_INVOKABLE static bool keepsTopInset(const QString& path);
};

}  // namespace velmora
