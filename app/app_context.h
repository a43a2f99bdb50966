#pragma once

#include "app/core/router/app_router.h"
#include "app/core/widgets/snack_bar_host.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What the root view needs from the app: the router and the snack-bar host.
class AppContext : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(velmora::AppRouter* router READ router CONSTANT FINAL)
  Q_PROPERTY(velmora::SnackBarHost* messenger READ messenger CONSTANT FINAL)

 public:
  explicit AppContext(QObject* parent);
  static AppContext* create(QQmlEngine* engine, QJSEngine* js);

  AppRouter* router() const;
  SnackBarHost* messenger() const;
};

}  // namespace velmora
