#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

namespace velmora {

// A resolved text style, in logical pixels. In QML:
//   Text { font: style.font; color: style.color; lineHeight: style.lineHeight
//          lineHeightMode: Text.ProportionalHeight }
struct TextStyle {
  Q_GADGET
  QML_VALUE_TYPE(textStyle)
  Q_PROPERTY(QFont font READ font FINAL)
  Q_PROPERTY(QString family MEMBER family FINAL)
  Q_PROPERTY(double fontSize MEMBER fontSize FINAL)
  Q_PROPERTY(int weight MEMBER weight FINAL)
  Q_PROPERTY(QColor color MEMBER color FINAL)
  Q_PROPERTY(double lineHeight MEMBER lineHeight FINAL)
  Q_PROPERTY(double letterSpacing MEMBER letterSpacing FINAL)
  Q_PROPERTY(bool evenLeading MEMBER evenLeading FINAL)
 public:
  QString family;
  double fontSize = 14;
  int weight = 400;
  QColor color;
  // Line height as a multiple of the font size.
  double lineHeight = 1.0;
  // Extra space between letters; 0 when the style sets none.
  double letterSpacing = 0;
  // Whether extra line height is shared evenly above and below the text rather than in
  // proportion to the font's ascent and descent.
  bool evenLeading = false;

  // The font for QML's `font` property. Qt Quick takes whole pixel sizes.
  QFont font() const;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace velmora
