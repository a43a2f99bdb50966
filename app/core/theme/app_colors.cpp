/*
 * Holds the current palette as one shared pointer and computes the derived colours from it on
 * request. setPalette swaps the pointer and signals through the single AppColors object, and
 * AppColorsQml relays that signal so QML properties are read again. Most derived colours are
 * blends made by lerp; the ink choices rest on luminance.
 */
#include "app/core/theme/app_colors.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
const AppPalette* g_palette = nullptr;
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kDarkInk(0x0B, 0x16, 0x2D);
}  // namespace

// Until a palette is set, the default one is used, so getters work at any time.
const AppPalette& AppColors::palette() { return g_palette ? *g_palette : AppPalette::velmora(); }

void AppColors::setPalette(const AppPalette& palette) {
  // Compares addresses, not contents: setting the current palette again emits nothing.
  if (&palette == &AppColors::palette()) return;
  // Only the address is kept, so the palette object must outlive its use. It is stored before the
  // signal so that listeners read the new colours.
  g_palette = &palette;
  emit instance()->paletteChanged();
}

AppColors* AppColors::instance() {
  static auto* colors = new AppColors;
  return colors;
}

QColor AppColors::lerp(const QColor& a, const QColor& b, double t) {
  // t is not clamped, so callers keep it from 0 to 1; from 0 to 1 at t 0.25 gives 0.25.
  auto mix = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
  return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                          mix(a.alphaF(), b.alphaF()));
}

QColor AppColors::withAlpha(QColor c, double alpha) {
  c.setAlphaF(static_cast<float>(alpha));
  return c;
}

double AppColors::luminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor AppColors::cardGray() { return lerp(openBook(), blackPearl(), 0.05); }
QColor AppColors::chipGray() { return lerp(openBook(), blackPearl(), 0.03); }
QColor AppColors::sectionHeader() { return withAlpha(lerp(openBook(), blackPearl(), 0.08), 0.5); }
QColor AppColors::tabDivider() { return lerp(openBook(), blackPearl(), 0.14); }
QColor AppColors::onSurfaceVariant() { return lerp(blackPearl(), kWhite, 0.25); }
QColor AppColors::ringText() { return lerp(blackPearl(), kWhite, 0.35); }
QColor AppColors::navInactive() { return lerp(blackPearl(), kWhite, 0.5); }

QColor AppColors::highlightRow() {
  return isDark() ? QColor(QLatin1String("#10213F")) : withAlpha(mustardMusketeers(), 0.15);
}

QColor AppColors::storyRingFill() { return lerp(mustardMusketeers(), kWhite, 0.75); }
QColor AppColors::buttonMuted() { return lerp(nautilus(), kWhite, 0.5); }
QColor AppColors::buttonDisabled() { return lerp(nautilus(), kWhite, 0.6); }
QColor AppColors::forYouGradientTop() { return lerp(nautilus(), kBlack, 0.3); }
QColor AppColors::cursorBlue() { return lerp(threeAmInShibuya(), kWhite, 0.3); }

QColor AppColors::googleFill() { return QColor(0xF2, 0xF2, 0xF2); }

// The light grey F2F2F2 has a luminance near 0.89, so it takes the dark ink.
QColor AppColors::onFill(const QColor& fill) { return luminance(fill) > 0.5 ? kDarkInk : kWhite; }

QColor AppColors::readableOn(const QColor& fill) {
  // A tie goes to white.
  return contrastRatio(fill, kDarkInk) > contrastRatio(fill, kWhite) ? kDarkInk : kWhite;
}

double AppColors::contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // Ordering by max and min makes the arguments interchangeable. White and black give 1.05 / 0.05
  // = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

AppColorsQml::AppColorsQml() {
  connect(AppColors::instance(), &AppColors::paletteChanged, this, &AppColorsQml::paletteChanged);
}

AppColorsQml* AppColorsQml::create(QQmlEngine*, QJSEngine*) { return new AppColorsQml; }

}  // namespace velmora
