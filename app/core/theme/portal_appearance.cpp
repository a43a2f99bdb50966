/*
 * Reduces the portal's setting to one dark flag, fed by the read in `start` and by the bus's
 * change signal, and emits `changed` only when the flag flips.
 */
#include "app/core/theme/portal_appearance.h"

#include <QPointer>

namespace velmora {

namespace {
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
constexpr uint kPreferDark = 1;
}  // namespace

PortalAppearance::PortalAppearance(PortalBus* bus, QObject* parent) : SystemAppearance(parent), bus_(bus) {
  bus_->setParent(this);
  connect(bus_, &PortalBus::settingChanged, this, [this](const QString& group, const QString& key, const QVariant& v) {
    if (group == kGroup && key == kKey) setScheme(v);
  });
}

QCoro::Task<> PortalAppearance::start() {
  // This object may be destroyed while the read is pending, so the guard is tested before any
  // member is touched.
  QPointer<PortalAppearance> self(this);
  std::optional<QVariant> value = co_await bus_->read(kGroup, kKey);
  if (self && value) setScheme(*value);
}

void PortalAppearance::setScheme(const QVariant& value) {
  bool ok = false;
  const uint scheme = value.toUInt(&ok);
  // A value that is no number, or any number but 1, counts as light.
  const bool dark = ok && scheme == kPreferDark;
  if (dark == dark_) return;
  dark_ = dark;
  emit changed();
}

}  // namespace velmora
