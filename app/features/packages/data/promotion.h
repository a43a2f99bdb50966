#pragma once

#include "app/core/utils/json_fwd.h"

#include <QColor>
#include <QString>

#include <optional>

namespace velmora {

// The corner a promotion's box is measured from.
enum class PromoAnchor { topLeft, topRight, bottomLeft, bottomRight };

// Where a promotion's picture or text sits on a slide, in design units from the anchored corner.
struct PromoBox {
  PromoAnchor anchor = PromoAnchor::topLeft;
  double x = 0;
  double y = 0;
  double width = 0;
  std::optional<double> height;

  // A box from any JSON value, or none when it names no known anchor or no positive width.
  static std::optional<PromoBox> tryParse(const Json& value);
  bool operator==(const PromoBox&) const = default;
};

// "#RRGGBB" (either case) as an opaque colour; anything else gives none.
std::optional<QColor> promoColour(const QString& text);

// One promotion the server publishes for a surface.
struct Promotion {
  qint64 id = 0;
  QString title;
  QString body;
  QString imageUrl;
  QString ctaLabel;
  QString ctaLink;
  std::optional<QColor> background;
  std::optional<PromoBox> imageBox;
  std::optional<PromoBox> textBox;

  static Promotion fromJson(const Json& json);
  bool operator==(const Promotion&) const = default;
};

}  // namespace velmora
