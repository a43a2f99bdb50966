#pragma once

#include "app/core/theme/system_appearance.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora::platform {
class Preferences;
}

class QQmlEngine;
class QJSEngine;

namespace velmora {

// The theme mode: "system" (follow the desktop), "light" or "dark", kept in the preference
// `theme_mode`. Any other stored text is kept as it is and shows the light palette.
class ThemeController : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* preferenceKey = "theme_mode";

  // Reads the stored mode ("system" when none can be read) and applies its palette. The
  // preferences and the desktop appearance are kept for later changes; either may be null.
  static QCoro::Task<> load(platform::Preferences* preferences, SystemAppearance* system);
  // Applies a mode at once, then stores it; a failed write leaves it in force until the app quits.
  static QCoro::Task<> setMode(QString mode);
  // The desktop's appearance changed: follow it while the mode is "system".
  static void systemChanged();

  static bool dark();
  static QString mode();

  // Emits `modeChanged` and `darkChanged`.
  static ThemeController* instance();

 signals:
  void modeChanged();
  void darkChanged();

 private:
  ThemeController() = default;
  static void apply();
};

// `ThemeController` in QML, for the appearance settings.
class ThemeControllerQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ThemeController)
  QML_SINGLETON
  Q_PROPERTY(QString mode READ mode NOTIFY modeChanged FINAL)
  Q_PROPERTY(bool dark READ dark NOTIFY darkChanged FINAL)
 public:
  static ThemeControllerQml* create(QQmlEngine*, QJSEngine*);
  QString mode() const { return ThemeController::mode(); }
  bool dark() const { return ThemeController::dark(); }
  Q_INVOKABLE void setMode(const QString& mode);

 signals:
  void modeChanged();
  void darkChanged();

 private:
  ThemeControllerQml();
};

}  // namespace velmora
