#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace velmora::platform {

enum class MessagingAuthorizationStatus { notDetermined, denied, authorized, provisional };

// Push messaging. No desktop client exists on Linux: permission is never granted and there is no
// token. The operations are virtual so that tests can stand in a messaging service that has one.
class MessagingService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "firebase_messaging";
  explicit MessagingService(QObject* parent = nullptr) : QObject(parent) {}

  virtual QCoro::Task<MessagingAuthorizationStatus> requestPermission(bool alert = true, bool badge = true,
                                                                      bool sound = true) {
    Q_UNUSED(alert);
    Q_UNUSED(badge);
    Q_UNUSED(sound);
    co_return MessagingAuthorizationStatus::denied;
  }

  // How notifications that arrive while the app is in front are shown.
  virtual QCoro::Task<void> setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound) {
    Q_UNUSED(alert);
    Q_UNUSED(badge);
    Q_UNUSED(sound);
    co_return;
  }

  // This installation's messaging token, or nothing.
  virtual QCoro::Task<std::optional<QString>> getToken() { co_return std::nullopt; }

 signals:
  // A new messaging token replaced the old one.
  void tokenRefresh(const QString& token);
};

}  // namespace velmora::platform
