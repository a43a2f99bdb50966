#pragma once

#include "app/core/router/app_router.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/core/widgets/snack_bar_host.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What the root view needs from the app: the router, the snack-bar host and the sheet host.
class AppContext : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(velmora::AppRouter* router READ router CONSTANT FINAL)
  Q_PROPERTY(velmora::SnackBarHost* messenger READ messenger CONSTANT FINAL)
  Q_PROPERTY(velmora::ModalSheetHost* sheets READ sheets CONSTANT FINAL)

 public:
  explicit AppContext(QObject* parent);
  static AppContext* create(QQmlEngine* engine, QJSEngine* js);

  AppRouter* router() const;
  SnackBarHost* messenger() const;
  ModalSheetHost* sheets() const;
};

}  // namespace velmora
