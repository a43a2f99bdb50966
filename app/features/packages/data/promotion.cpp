/*
 * Reads a promotion and the optional boxes that place its picture and text. Only the id is
 * required; a bad colour or box becomes none, so a fault in the decoration does not lose the
 * promotion.
 */
#include "app/features/packages/data/promotion.h"

#include "app/core/utils/json.h"
#include "app/core/utils/json_read.h"

#include <QRegularExpression>

namespace velmora {

namespace {

// A number sent as a string, such as "120", counts as missing. `obj` has to be a JSON object,
// which tryParse checks first.
std::optional<double> numberAt(const Json& obj, const char* key) {
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

}  // namespace

std::optional<PromoBox> PromoBox::tryParse(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  static const std::pair<const char*, PromoAnchor> anchors[] = {{"TL", PromoAnchor::topLeft},
                                                                {"TR", PromoAnchor::topRight},
                                                                {"BL", PromoAnchor::bottomLeft},
                                                                {"BR", PromoAnchor::bottomRight}};
  std::optional<PromoAnchor> anchor;
  // Names match exactly: "tl" or an unlisted corner leaves the anchor empty, and the box is then
  // refused below.
  if (const auto it = value.find("anchor"); it != value.end() && it->is_string()) {
    for (const auto& [wire, a] : anchors)
      if (it->get_ref<const std::string&>() == wire) {
        anchor = a;
        break;
      }
  }
  const std::optional<double> width = numberAt(value, "width");
  // Anchor and width have no usable default, whereas missing offsets become 0 and a missing height
  // stays unset.
  if (!anchor || !width || !(*width > 0)) return std::nullopt;
  PromoBox box;
  box.anchor = *anchor;
  box.width = *width;
  box.x = numberAt(value, "x").value_or(0);
  box.y = numberAt(value, "y").value_or(0);
  box.height = numberAt(value, "height");
  return box;
}

std::optional<QColor> promoColour(const QString& text) {
  // Anchored to the whole text: a trailing line break does not pass.
  static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("#([0-9a-fA-F]{6})")));
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return std::nullopt;
  // Six hex digits always fit, so the conversion needs no check: "#1a2B3c" gives 0x1A2B3C.
  const uint rgb = m.captured(1).toUInt(nullptr, 16);
  return QColor::fromRgb(0xFF000000u | rgb);
}

Promotion Promotion::fromJson(const Json& json) {
  using namespace velmora::json;
  Promotion p;
  p.id = requireRounded(json, "id");
  p.title = textOr(json, "title");
  p.body = textOr(json, "body");
  p.imageUrl = textOr(json, "image_url");
  p.ctaLabel = textOr(json, "cta_label");
  p.ctaLink = textOr(json, "cta_link");
  p.background = promoColour(textOr(json, "background_color"));
  if (const Json* layout = member(json, "layout"); layout && layout->is_object()) {
    // A null value stands in for a missing member; tryParse turns it into no box. Picture and text
    // are read separately, so one can be present without the other.
    const Json none;
    const auto image = layout->find("image");
    const auto text = layout->find("text");
    p.imageBox = PromoBox::tryParse(image == layout->end() ? none : *image);
    p.textBox = PromoBox::tryParse(text == layout->end() ? none : *text);
  }
  return p;
}

}  // namespace velmora
