#pragma once

#include "app/core/rewards/mudra_reward.h"
#include "app/core/router/app_router.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/core/widgets/snack_bar_host.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

class QQmlEngine;
class QJSEngine;

namespace velmora {

class AppContext;

// What the root view reads of the app context attached to its engine: the router, the snack-bar
// and sheet hosts, and the reward bus. All null in an engine without a context.
class AppContextQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppContext)
  QML_SINGLETON
  Q_PROPERTY(velmora::AppRouter* router READ router CONSTANT FINAL)
  Q_PROPERTY(velmora::SnackBarHost* messenger READ messenger CONSTANT FINAL)
  Q_PROPERTY(velmora::ModalSheetHost* sheets READ sheets CONSTANT FINAL)
  Q_PROPERTY(velmora::RewardBus* rewards READ rewards CONSTANT FINAL)

 public:
  AppContextQml(AppContext* context, QObject* parent);
  static AppContextQml* create(QQmlEngine* engine, QJSEngine* js);

  AppRouter* router() const;
  SnackBarHost* messenger() const;
  ModalSheetHost* sheets() const;
  RewardBus* rewards() const;

 private:
  QPointer<AppContext> context_;
};

}  // namespace velmora
