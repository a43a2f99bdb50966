/*
 * Reads settings from the desktop portal over the session bus and reports later changes. The first
 * read subscribes to the change signal and then sends its request; until a read is made, no
 * changes arrive. Values from both routes are unwrapped the same way, so receivers get the plain
 * value.
 */
#include "app/core/theme/portal_bus.h"

#include <QCoroDBusPendingReply>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace velmora {

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
// A portal that is started on demand answers its first call in well under this.
constexpr int kTimeoutMs = 1500;

// Older portals wrap the value of Read in a second variant.
QVariant unwrap(QVariant v) {
  // Peels off wrappers however deep they are nested, and leaves a plain value as it is.
  while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
    v = v.value<QDBusVariant>().variant();
  return v;
}
}  // namespace

DBusPortalBus::DBusPortalBus(QObject* parent) : PortalBus(parent) {}

QCoro::Task<std::optional<QVariant>> DBusPortalBus::read(QString group, QString key) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Subscribing before the request goes out means a change made while the reply is pending is
  // still heard. The flag keeps later reads from connecting the slot again.
  if (!subscribed_) {
    subscribed_ = true;
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QDBusMessage)));
  }
  if (!bus.isConnected()) co_return std::nullopt;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
  call << group << key;
  QDBusPendingReply<QDBusVariant> reply = bus.asyncCall(call, kTimeoutMs);
  co_await reply;
  // A timeout arrives here as an error too, so the caller waits about 1.5 seconds at most for the
  // reply.
  if (reply.isError()) co_return std::nullopt;
  co_return unwrap(QVariant::fromValue(reply.value()));
}

void DBusPortalBus::onSettingChanged(const QDBusMessage& message) {
  const QList<QVariant> args = message.arguments();
  // The slot takes the raw message, so the argument count is checked here before group, key and
  // value are picked by position.
  if (args.size() != 3) return;
  emit settingChanged(args.at(0).toString(), args.at(1).toString(), unwrap(args.at(2)));
}

}  // namespace velmora
