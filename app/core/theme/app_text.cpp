/*
 * Turns design sizes and optional overrides into resolved text styles, reading the scale factor
 * and the palette afresh on each call. The named styles are presets over the same builders, apart
 * from the brand row, which fills its style by hand. Nothing is cached, so a style already handed
 * out goes stale when the scale or palette changes. `AppText::instance` therefore relays both
 * changes as one signal, and the QML wrapper passes it on so that bindings ask again.
 */
#include "app/core/theme/app_text.h"

#include "app/core/layout/scale.h"
#include "app/core/theme/app_colors.h"

#include <QQmlEngine>

namespace velmora {

QFont TextStyle::font() const {
  QFont f(family);
  // Rounds to whole pixels, so 10.8 at factor 1 becomes 11. The floor of 1 is needed because
  // `setPixelSize` rejects zero and negative sizes.
  f.setPixelSize(qMax(1, qRound(fontSize)));
  f.setWeight(static_cast<QFont::Weight>(weight));
  if (letterSpacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  return f;
}

TextOptions TextOptions::fromMap(const QVariantMap& map) {
  TextOptions o;
  // A missing key and a null value both come back as absent, so the style builder falls back to
  // its own default instead of reading 0.
  auto number = [&map](const char* key) -> std::optional<double> {
    const QVariant v = map.value(QLatin1String(key));
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toDouble();
  };
  if (map.contains(QStringLiteral("color"))) o.color = map.value(QStringLiteral("color")).value<QColor>();
  o.height = number("height");
  o.letterSpacing = number("letterSpacing");
  o.lh = number("lh");
  o.ls = number("ls");
  // Fractions are cut off: 650.9 becomes 650.
  if (auto w = number("weight")) o.weight = static_cast<int>(*w);
  return o;
}

std::optional<double> AppText::px(std::optional<double> value) {
  if (!value) return std::nullopt;
  return *value * Scale::factor();
}

TextStyle AppText::sans(double size, const TextOptions& o) {
  TextStyle s;
  s.family = QString::fromLatin1(sansFamily);
  s.fontSize = size * Scale::factor();
  s.color = o.color.value_or(AppColors::blackPearl());
  // An `ls` of 0 still counts as given and beats `letterSpacing`. Both are design pixels, hence
  // the scaling here.
  s.letterSpacing = px(o.ls ? o.ls : o.letterSpacing).value_or(0);
  // `lh` and `size` are both unscaled, so the factor cancels out: 30 over 24 gives 1.25 at any
  // scale. `lh` wins over `height`, and `size` must not be 0 when `lh` is set.
  if (o.lh)
    s.lineHeight = *o.lh / size;
  else if (o.height)
    s.lineHeight = *o.height;
  else
    s.lineHeight = 1.27;
  s.weight = o.weight.value_or(400);
  // Only a line height chosen by the caller is shared evenly; the default 1.27 keeps the font's
  // own proportions.
  s.evenLeading = o.lh || o.height;
  return s;
}

TextStyle AppText::display(double size, const TextOptions& o) {
  TextStyle s;
  s.family = QString::fromLatin1(displayFamily);
  s.fontSize = size * Scale::factor();
  s.color = o.color.value_or(AppColors::blackPearl());
  s.letterSpacing = px(o.ls ? o.ls : o.letterSpacing).value_or(0);
  // Unlike `sans`, this looks at `lh` alone; a `height` in the options has no effect.
  s.lineHeight = o.lh ? *o.lh / size : 1.25;
  s.weight = o.weight.value_or(500);
  s.evenLeading = true;
  return s;
}

TextStyle AppText::apercu(double size, double lineHeight, const TextOptions& options) {
  // Copies just the options that apply here: `height` and `letterSpacing` are dropped, and the
  // `lineHeight` argument replaces any `lh`.
  TextOptions o;
  o.lh = lineHeight;
  o.color = options.color;
  o.ls = options.ls;
  o.weight = options.weight;
  return sans(size, o);
}

TextStyle AppText::body() {
  return sans(16, {.color = AppColors::withAlpha(AppColors::blackPearl(), 0.6), .height = 1.5, .ls = 0.16});
}

TextStyle AppText::headline() { return sans(24, {.lh = 30, .ls = 0.24, .weight = 700}); }

TextStyle AppText::brand() {
  TextStyle s;
  s.family = QString::fromLatin1(brandFamily);
  s.fontSize = 22 * Scale::factor();
  s.weight = 700;
  s.lineHeight = 28.0 / 22.0;
  s.color = AppColors::blackPearl();
  return s;
}

// The line height works out as 21.6 / 10.8, twice the font size.
TextStyle AppText::courseTag() { return sans(10.8, {.color = AppColors::blackPearl(), .lh = 21.6, .ls = 0.27}); }

AppText::AppText() {
  connect(Scale::instance(), &Scale::factorChanged, this, &AppText::stylesChanged);
  connect(AppColors::instance(), &AppColors::paletteChanged, this, &AppText::stylesChanged);
}

AppText* AppText::instance() {
  static auto* text = new AppText;
  return text;
}

AppTextQml::AppTextQml(QJSEngine* engine) : engine_(engine) {
  connect(AppText::instance(), &AppText::stylesChanged, this, [this] {
    // The style properties have a notify signal, but the invokable methods have none; bindings
    // that call those are refreshed through the dependency captured in each call.
    dependency_.notify();
    emit stylesChanged();
  });
}

AppTextQml* AppTextQml::create(QQmlEngine* engine, QJSEngine*) { return new AppTextQml(engine); }

TextStyle AppTextQml::sans(double size, const QVariantMap& options) {
  dependency_.capture(engine_);
  return AppText::sans(size, TextOptions::fromMap(options));
}

TextStyle AppTextQml::display(double size, const QVariantMap& options) {
  dependency_.capture(engine_);
  return AppText::display(size, TextOptions::fromMap(options));
}

TextStyle AppTextQml::apercu(double size, double lineHeight, const QVariantMap& options) {
  dependency_.capture(engine_);
  return AppText::apercu(size, lineHeight, TextOptions::fromMap(options));
}

}  // namespace velmora
