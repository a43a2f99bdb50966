#pragma once

#include "app/features/profile/presentation/cubit/language_cubit.h"
#include "app/features/profile/presentation/cubit/notification_settings_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <memory>

namespace velmora {

class PageContext;

// The choice of the interface language.
class LanguagePage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  // One row per language: `code`, `label`, `selected`.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged FINAL)

 public:
  LanguagePage(PageContext& pages, std::shared_ptr<LanguageCubit> cubit, QObject* parent = nullptr);
  ~LanguagePage() override;

  QVariantList rows() const;
  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onChoose(const QString& code);

 signals:
  void stateChanged();

 private:
  PageContext& pages_;
  std::shared_ptr<LanguageCubit> cubit_;
};

// One switch per notification setting the server offers.
class NotificationSettingsPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
  // One row per setting: `id`, `title`, `description`, `enabled`, `locked`.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged FINAL)

 public:
  enum Look { Loading, List, Failure };
  Q_ENUM(Look)

  NotificationSettingsPage(PageContext& pages, std::shared_ptr<NotificationSettingsCubit> cubit,
                           QObject* parent = nullptr);
  ~NotificationSettingsPage() override;

  Look look() const;
  QString message() const { return cubit_->state().message(); }
  QVariantList rows() const;

  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onBack();
  // Locked settings are not switched.
  Q_INVOKABLE void onToggle(const QString& id);

 signals:
  void stateChanged();

 private:
  PageContext& pages_;
  std::shared_ptr<NotificationSettingsCubit> cubit_;
};

}  // namespace velmora
