/*
 * Keeps the theme mode and turns it into the palette in use. The state is file-wide, shared by the
 * static methods; the single instance exists to carry signals. Loading, choosing a mode and a
 * desktop change all go through `apply`, which sets the palette and reports a switch between light
 * and dark. The QML wrapper forwards the signals and calls.
 */
#include "app/core/theme/theme_controller.h"

#include "app/core/theme/app_colors.h"
#include "platform/services/preferences.h"

#include <QQmlEngine>

namespace velmora {

namespace {
const QString kSystem = QStringLiteral("system");
const QString kDark = QStringLiteral("dark");

QString g_mode = kSystem;
// Guarded pointers, not owned here: they turn null when the object is destroyed, so users test
// them first.
QPointer<platform::Preferences> g_preferences;
QPointer<SystemAppearance> g_system;
QMetaObject::Connection g_systemConnection;
}  // namespace

ThemeController* ThemeController::instance() {
  static auto* controller = new ThemeController;
  return controller;
}

QString ThemeController::mode() { return g_mode; }

bool ThemeController::dark() {
  if (g_mode == kDark) return true;
  // With no desktop appearance to ask, "system" means light.
  if (g_mode == kSystem) return g_system && g_system->isDark();
  return false;
}

void ThemeController::apply() {
  // Taken before the palette is replaced. Going from "light" to "system" on a light desktop
  // changes the mode but not this, so `darkChanged` stays silent.
  const bool wasDark = AppColors::isDark();
  AppColors::setPalette(dark() ? AppPalette::dark() : *AppPalette::all().first());
  if (AppColors::isDark() != wasDark) emit instance()->darkChanged();
}

QCoro::Task<> ThemeController::load(platform::Preferences* preferences, SystemAppearance* system) {
  g_preferences = preferences;
  // Drops the link made by an earlier load, so a replaced appearance object no longer triggers
  // updates.
  QObject::disconnect(g_systemConnection);
  g_system = system;
  if (system)
    g_systemConnection = connect(system, &SystemAppearance::changed, instance(), &ThemeController::systemChanged);

  // The mode is reset and perhaps set again below; comparing with the old value afterwards gives
  // one signal at most.
  const QString before = g_mode;
  g_mode = kSystem;
  if (preferences) {
    if (std::optional<QString> stored = preferences->getString(QString::fromLatin1(preferenceKey))) g_mode = *stored;
  }
  apply();
  if (g_mode != before) emit instance()->modeChanged();
  co_return;
}

QCoro::Task<> ThemeController::setMode(QString mode) {
  const bool changed = mode != g_mode;
  g_mode = mode;
  // The palette is in place before `modeChanged` goes out, so its handlers already see the new
  // colours.
  apply();
  if (changed) emit instance()->modeChanged();
  // A failed write is not the student's concern: the mode stays in force for this run.
  if (g_preferences) g_preferences->setString(QString::fromLatin1(preferenceKey), mode);
  co_return;
}

void ThemeController::systemChanged() {
  // An explicit mode, light or dark, ignores the desktop.
  if (g_mode == kSystem) apply();
}

ThemeControllerQml::ThemeControllerQml() {
  connect(ThemeController::instance(), &ThemeController::modeChanged, this, &ThemeControllerQml::modeChanged);
  connect(ThemeController::instance(), &ThemeController::darkChanged, this, &ThemeControllerQml::darkChanged);
}

ThemeControllerQml* ThemeControllerQml::create(QQmlEngine*, QJSEngine*) { return new ThemeControllerQml; }

// The returned task can be dropped: QCoro tasks start at once and `setMode` never suspends, so its
// work is done on return.
void ThemeControllerQml::setMode(const QString& mode) { ThemeController::setMode(mode); }

}  // namespace velmora
