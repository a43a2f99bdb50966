/*
 * Builds the theme from the current palette and scale, and animates it for QML. A light theme is
 * filled in at design size, the dark one overrides some of its colours, and scaling comes last.
 * `AppThemeQml` holds the theme on show: a palette change blends from it to the current theme,
 * while a change of scale alone is shown at once. Both paths end in `show`, which stores the theme
 * and signals QML.
 */
#include "app/core/theme/app_theme.h"

#include "app/core/layout/scale.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_text.h"

#include <QQmlEngine>

namespace velmora {

// Starts from a copy of `b`, so sizes, font family and the dark flag jump to the new theme on the
// first frame and only the listed colours blend. A colour added to `ThemeData` but not listed here
// would jump as well.
ThemeData ThemeData::lerp(const ThemeData& a, const ThemeData& b, double t) {
  ThemeData out = b;
  for (auto member : {&ThemeData::primary, &ThemeData::onPrimary, &ThemeData::secondary, &ThemeData::onSecondary,
                      &ThemeData::error, &ThemeData::onError, &ThemeData::surface, &ThemeData::onSurface,
                      &ThemeData::onSurfaceVariant, &ThemeData::outlineVariant, &ThemeData::background,
                      &ThemeData::onBackground, &ThemeData::pageBackground, &ThemeData::highlight})
    out.*member = AppColors::lerp(a.*member, b.*member, t);
  return out;
}

ThemeData AppTheme::lightUnscaled() {
  // The palette is read at call time. Lengths are not set here, so they keep the design-pixel
  // defaults of `ThemeData` until `scaled` runs.
  const AppPalette& p = AppColors::palette();
  ThemeData t;
  t.dark = false;
  t.fontFamily = QString::fromLatin1(AppText::sansFamily);
  t.primary = p.nautilus;
  t.onPrimary = Qt::white;
  t.secondary = QColor(QLatin1String("#03DAC6"));
  t.onSecondary = Qt::black;
  t.error = QColor(QLatin1String("#B00020"));
  t.onError = Qt::white;
  t.surface = p.paper;
  t.onSurface = p.blackPearl;
  t.onSurfaceVariant = AppColors::onSurfaceVariant();
  t.outlineVariant = AppColors::tabDivider();
  t.background = Qt::white;
  t.onBackground = Qt::black;
  t.pageBackground = p.paper;
  t.highlight = AppColors::pressedOverlay();
  return t;
}

// Multiplies each listed length by the scale factor: a toolbar height of 56 at factor 1.5 becomes
// 84. It must run exactly once per theme, as a second pass would multiply again. A length missing
// from the list stays at its design size.
ThemeData AppTheme::scaled(ThemeData t) {
  const double s = Scale::factor();
  for (auto member : {&ThemeData::iconSize,
                      &ThemeData::iconButtonMinSize,
                      &ThemeData::textButtonPaddingH,
                      &ThemeData::textButtonPaddingV,
                      &ThemeData::buttonPaddingH,
                      &ThemeData::buttonPaddingV,
                      &ThemeData::buttonMinWidth,
                      &ThemeData::buttonMinHeight,
                      &ThemeData::toolbarHeight,
                      &ThemeData::leadingWidth,
                      &ThemeData::dialogInsetH,
                      &ThemeData::dialogInsetV,
                      &ThemeData::listTilePaddingH,
                      &ThemeData::listTilePaddingV,
                      &ThemeData::listTileTitleGap,
                      &ThemeData::listTileMinVerticalPadding,
                      &ThemeData::listTileMinLeadingWidth,
                      &ThemeData::progressMinSize,
                      &ThemeData::displayLarge,
                      &ThemeData::displayMedium,
                      &ThemeData::displaySmall,
                      &ThemeData::headlineLarge,
                      &ThemeData::headlineMedium,
                      &ThemeData::headlineSmall,
                      &ThemeData::titleLarge,
                      &ThemeData::titleMedium,
                      &ThemeData::titleSmall,
                      &ThemeData::bodyLarge,
                      &ThemeData::bodyMedium,
                      &ThemeData::bodySmall,
                      &ThemeData::labelLarge,
                      &ThemeData::labelMedium,
                      &ThemeData::labelSmall})
    t.*member *= s;
  return t;
}

ThemeData AppTheme::light() { return scaled(lightUnscaled()); }

ThemeData AppTheme::dark() {
  // Built only while the dark palette is current, so the palette's own colours are the dark ones.
  ThemeData t = lightUnscaled();
  // What is not overridden below, such as the primary and surface colours, still comes from the
  // palette through `lightUnscaled`.
  t.dark = true;
  t.error = QColor(QLatin1String("#CF6679"));
  t.onError = Qt::black;
  // Mixed from the palette rather than fixed, so the two secondary tones follow any change to its
  // ink and background colours.
  t.onSurfaceVariant = AppColors::lerp(AppColors::blackPearl(), Qt::white, 0.25);
  t.outlineVariant = AppColors::lerp(AppColors::openBook(), AppColors::blackPearl(), 0.14);
  t.background = QColor(QLatin1String("#121212"));
  t.onBackground = Qt::white;
  // Scaling is left to the end because `lightUnscaled` returned design sizes; starting from
  // `light()` would scale them twice.
  return scaled(t);
}

ThemeData AppTheme::current() { return AppColors::isDark() ? dark() : light(); }

// Starts with the finished theme, so there is no blend when QML first reads it.
AppThemeQml::AppThemeQml() : shown_(AppTheme::current()) {
  animation_.setDuration(AppTheme::animationMs);
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  // The target is built anew on every frame instead of being stored at the start, so a scale
  // change during the blend shows in the next frame.
  connect(&animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& v) { show(ThemeData::lerp(from_, AppTheme::current(), v.toDouble())); });
  connect(AppColors::instance(), &AppColors::paletteChanged, this, &AppThemeQml::paletteChanged);
  connect(Scale::instance(), &Scale::factorChanged, this, &AppThemeQml::rescaled);
}

AppThemeQml* AppThemeQml::create(QQmlEngine*, QJSEngine*) { return new AppThemeQml; }

void AppThemeQml::paletteChanged() {
  // Blends from what is on screen, not from the previous palette: a second change halfway through
  // continues from the mixed colours without a jump. The copy must come before the restart,
  // because the animation's frames overwrite `shown_`.
  from_ = shown_;
  // `start` does nothing on a running animation, so it is stopped first to get the full duration
  // again.
  animation_.stop();
  animation_.start();
}

void AppThemeQml::rescaled() {
  if (animation_.state() == QAbstractAnimation::Running) return;  // the next frame picks it up
  show(AppTheme::current());
}

void AppThemeQml::show(const ThemeData& theme) {
  // An unchanged theme is not signalled, which spares QML from evaluating every binding on
  // `current` again.
  if (theme == shown_) return;
  shown_ = theme;
  emit currentChanged();
}

}  // namespace velmora
