#pragma once

#include <QCoro/QCoroTask>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace velmora {

// The desktop portal's settings interface (org.freedesktop.portal.Settings), kept behind an
// interface so tests can stand in for the session bus.
class PortalBus : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // One setting's value; nothing when there is no portal, it does not answer in time, or it does
  // not know the setting.
  virtual QCoro::Task<std::optional<QVariant>> read(QString group, QString key) = 0;

 signals:
  void settingChanged(const QString& group, const QString& key, const QVariant& value);
};

// The real portal on the D-Bus session bus. Nothing touches the bus until the first read: the
// connection (and, without a running bus, its autolaunch) costs tens to hundreds of milliseconds,
// which start-up pays after the first frame. The first read subscribes to changes, then asks.
class DBusPortalBus : public PortalBus {
  Q_OBJECT
 public:
  explicit DBusPortalBus(QObject* parent = nullptr);
  QCoro::Task<std::optional<QVariant>> read(QString group, QString key) override;

 private slots:
  void onSettingChanged(const QDBusMessage& message);

 private:
  bool subscribed_ = false;
};

}  // namespace velmora
