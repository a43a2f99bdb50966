#pragma once

#include "app/core/theme/theme_data.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantAnimation>

class QQmlEngine;
class QJSEngine;

namespace velmora {

// The application theme, built from the current palette at the current scale.
class AppTheme {
 public:
  static constexpr int animationMs = 200;

  // `dark()` while the dark palette is current, else `light()`.
  static ThemeData current();
  static ThemeData light();
  static ThemeData dark();

 private:
  static ThemeData lightUnscaled();
  static ThemeData scaled(ThemeData theme);
};

// `AppTheme` in QML: `AppTheme.current` follows the palette and the scale; after a palette
// change its colours move to the new ones over 200 ms.
class AppThemeQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppTheme)
  QML_SINGLETON
  Q_PROPERTY(velmora::ThemeData current READ current NOTIFY currentChanged FINAL)
 public:
  static AppThemeQml* create(QQmlEngine*, QJSEngine*);

  ThemeData current() const { return shown_; }

 signals:
  void currentChanged();

 private:
  AppThemeQml();
  void paletteChanged();
  void rescaled();
  void show(const ThemeData& theme);

  ThemeData shown_;
  ThemeData from_;
  QVariantAnimation animation_;
};

}  // namespace velmora
