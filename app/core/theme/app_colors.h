#pragma once

#include "app/core/theme/app_palette.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace velmora {

// The current palette and every colour derived from it. Each getter reads the current palette
// when called; nothing is cached, so a view built after a change gets the new colours.
class AppColors : public QObject {
  Q_OBJECT
 public:
  static const AppPalette& palette();
  // Replaced only by the theme controller; notifies when the palette changes.
  static void setPalette(const AppPalette& palette);
  // Emits `paletteChanged`.
  static AppColors* instance();

  static QColor threeAmInShibuya() { return palette().threeAmInShibuya; }
  static QColor nautilus() { return palette().nautilus; }
  static QColor mustardMusketeers() { return palette().mustardMusketeers; }
  static QColor hauteCouture() { return palette().hauteCouture; }
  static QColor openBook() { return palette().openBook; }
  static QColor blackPearl() { return palette().blackPearl; }
  static QColor paper() { return palette().paper; }
  static QColor surfaceContainerLowest() { return palette().paper; }
  static bool isDark() { return palette().isDark; }

  static QColor cardGray();
  static QColor chipGray();
  static QColor sectionHeader();
  static QColor tabDivider();
  static QColor outlineVariant() { return tabDivider(); }
  static QColor onSurfaceVariant();
  static QColor ringText();
  static QColor navInactive();
  static QColor textSecondary() { return withAlpha(blackPearl(), 0.7); }
  static QColor textBlack70() { return textSecondary(); }
  // Scrims dim what lies below in both palettes: the light palette's ink, not the current one
  // (the dark palette's ink is light and would brighten the page).
  static QColor scrimStrong() { return withAlpha(AppPalette::velmora().blackPearl, 0.6); }
  static QColor textBlack60() { return withAlpha(blackPearl(), 0.6); }
  static QColor textMuted() { return textBlack60(); }
  static QColor textBlack50() { return withAlpha(blackPearl(), 0.5); }
  static QColor scrim() { return withAlpha(AppPalette::velmora().blackPearl, 0.4); }
  static QColor textBlack40() { return withAlpha(blackPearl(), 0.4); }
  static QColor textBlack30() { return withAlpha(blackPearl(), 0.3); }
  static QColor hintLight() { return withAlpha(blackPearl(), 0.2); }
  static QColor pressedOverlay() { return withAlpha(mustardMusketeers(), 0.15); }
  static QColor highlightRow();
  static QColor storyRingFill();
  static QColor buttonMuted();
  static QColor buttonDisabled();
  static QColor forYouGradientTop();
  static QColor cursorBlue();
  // Fixed fills that keep their colour in both palettes, and the inks drawn on them: the Google
  // button's light grey (its brand colour) takes the dark ink of `onFill` in the dark palette too.
  static QColor googleFill();
  static QColor googleInk() { return onFill(googleFill()); }
  // The cart's package chip: the primary at 12 % over the card (opaque, so its contrast can be
  // checked), with the ink as text; the primary itself reads at 2.7:1 on it in the dark palette.
  static QColor tierChipFill() { return lerp(paper(), nautilus(), 0.12); }
  static QColor tierChipInk() { return blackPearl(); }
  // Text in the brand blue (a saving, a link) on the page, a card or a primary tint: the primary
  // in the light palettes; in the dark one the primary reads at under 3:1 there, the lighter
  // blue at 6:1 and more.
  static QColor accentText() { return isDark() ? threeAmInShibuya() : nautilus(); }
  // The ink for text drawn on `fill`: dark navy on light fills, white on dark ones.
  static QColor onFill(const QColor& fill);
  // Of white and the dark ink of `onFill`, the one that contrasts more with `fill`: for text on
  // mid-tone fills, where the luminance rule of `onFill` can give white at 2.5:1.
  static QColor readableOn(const QColor& fill);
  // The WCAG contrast ratio of two opaque colours, from 1 to 21.
  static double contrastRatio(const QColor& a, const QColor& b);

  // Each channel, alpha included, from a to b at fraction t.
  static QColor lerp(const QColor& a, const QColor& b, double t);
  // The colour with its alpha replaced (not multiplied).
  static QColor withAlpha(QColor c, double alpha);
  // Relative luminance as WCAG defines it for sRGB.
  static double luminance(const QColor& c);

 signals:
  void paletteChanged();

 private:
  AppColors() = default;
};

// `AppColors` in QML: every getter as a property that notifies when the palette changes.
class AppColorsQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppColors)
  QML_SINGLETON
  Q_PROPERTY(QColor threeAmInShibuya READ threeAmInShibuya NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor nautilus READ nautilus NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor mustardMusketeers READ mustardMusketeers NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor hauteCouture READ hauteCouture NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor openBook READ openBook NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor blackPearl READ blackPearl NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor paper READ paper NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest NOTIFY paletteChanged FINAL)
  Q_PROPERTY(bool isDark READ isDark NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor cardGray READ cardGray NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor chipGray READ chipGray NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor sectionHeader READ sectionHeader NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor tabDivider READ tabDivider NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor ringText READ ringText NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor navInactive READ navInactive NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor textBlack70 READ textBlack70 NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor scrimStrong READ scrimStrong NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor textBlack60 READ textBlack60 NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor textMuted READ textMuted NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor textBlack50 READ textBlack50 NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor scrim READ scrim NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor textBlack40 READ textBlack40 NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor textBlack30 READ textBlack30 NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor hintLight READ hintLight NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor pressedOverlay READ pressedOverlay NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor highlightRow READ highlightRow NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor storyRingFill READ storyRingFill NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor buttonMuted READ buttonMuted NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor buttonDisabled READ buttonDisabled NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor forYouGradientTop READ forYouGradientTop NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor cursorBlue READ cursorBlue NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor googleFill READ googleFill NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor googleInk READ googleInk NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor tierChipFill READ tierChipFill NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor tierChipInk READ tierChipInk NOTIFY paletteChanged FINAL)
  Q_PROPERTY(QColor accentText READ accentText NOTIFY paletteChanged FINAL)
 public:
  static AppColorsQml* create(QQmlEngine*, QJSEngine*);

  QColor threeAmInShibuya() const { return AppColors::threeAmInShibuya(); }
  QColor nautilus() const { return AppColors::nautilus(); }
  QColor mustardMusketeers() const { return AppColors::mustardMusketeers(); }
  QColor hauteCouture() const { return AppColors::hauteCouture(); }
  QColor openBook() const { return AppColors::openBook(); }
  QColor blackPearl() const { return AppColors::blackPearl(); }
  QColor paper() const { return AppColors::paper(); }
  QColor surfaceContainerLowest() const { return AppColors::surfaceContainerLowest(); }
  bool isDark() const { return AppColors::isDark(); }
  QColor cardGray() const { return AppColors::cardGray(); }
  QColor chipGray() const { return AppColors::chipGray(); }
  QColor sectionHeader() const { return AppColors::sectionHeader(); }
  QColor tabDivider() const { return AppColors::tabDivider(); }
  QColor outlineVariant() const { return AppColors::outlineVariant(); }
  QColor onSurfaceVariant() const { return AppColors::onSurfaceVariant(); }
  QColor ringText() const { return AppColors::ringText(); }
  QColor navInactive() const { return AppColors::navInactive(); }
  QColor textSecondary() const { return AppColors::textSecondary(); }
  QColor textBlack70() const { return AppColors::textBlack70(); }
  QColor scrimStrong() const { return AppColors::scrimStrong(); }
  QColor textBlack60() const { return AppColors::textBlack60(); }
  QColor textMuted() const { return AppColors::textMuted(); }
  QColor textBlack50() const { return AppColors::textBlack50(); }
  QColor scrim() const { return AppColors::scrim(); }
  QColor textBlack40() const { return AppColors::textBlack40(); }
  QColor textBlack30() const { return AppColors::textBlack30(); }
  QColor hintLight() const { return AppColors::hintLight(); }
  QColor pressedOverlay() const { return AppColors::pressedOverlay(); }
  QColor highlightRow() const { return AppColors::highlightRow(); }
  QColor storyRingFill() const { return AppColors::storyRingFill(); }
  QColor buttonMuted() const { return AppColors::buttonMuted(); }
  QColor buttonDisabled() const { return AppColors::buttonDisabled(); }
  QColor forYouGradientTop() const { return AppColors::forYouGradientTop(); }
  QColor cursorBlue() const { return AppColors::cursorBlue(); }
  QColor googleFill() const { return AppColors::googleFill(); }
  QColor googleInk() const { return AppColors::googleInk(); }
  QColor tierChipFill() const { return AppColors::tierChipFill(); }
  QColor tierChipInk() const { return AppColors::tierChipInk(); }
  QColor accentText() const { return AppColors::accentText(); }

  // Does not depend on the palette, so a plain call is enough.
  Q_INVOKABLE QColor onFill(const QColor& fill) const { return AppColors::onFill(fill); }
  Q_INVOKABLE QColor readableOn(const QColor& fill) const { return AppColors::readableOn(fill); }

 signals:
  void paletteChanged();

 private:
  AppColorsQml();
};

}  // namespace velmora
