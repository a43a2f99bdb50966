#include "app/core/widgets/expandable_text_layout.h"

#include <QTextLayout>

namespace velmora {

namespace {

struct Laid {
  QList<QTextLine> lines;
  qreal height = 0;
  qreal firstLineHeight = 0;
};

// Lays `text` out in `layout` at `width`. As in the view (proportional line height), each line is
// its natural height times `lineHeight` when that is set.
Laid layOut(QTextLayout& layout, const QFont& font, qreal lineHeight, qreal width) {
  Laid out;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.setFont(font);
  layout.beginLayout();
  qreal y = 0;
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(std::max<qreal>(width, 1));
    line.setPosition(QPointF(0, y));
    const qreal h = lineHeight > 0 ? line.height() * lineHeight : line.height();
    if (out.lines.isEmpty()) out.firstLineHeight = h;
    y += h;
    out.lines.append(line);
  }
  layout.endLayout();
  out.height = y;
  return out;
}

// As the view does: a newline ends a line.
QString forLayout(QString text) {
  text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
  return text;
}

bool overflowsIn(const Laid& laid, qreal width) {
  const auto n = laid.lines.size();
  return n > 4 || (n == 4 && laid.lines[3].naturalTextWidth() > width / 2);
}

bool isFoldPunctuation(QChar c) {
  return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char(';') ||
         c == QLatin1Char(':');
}

QString escaped(const QString& text) {
  QString out = text.toHtmlEscaped();
  out.replace(QLatin1Char('\n'), QLatin1String("<br>"));
  return out;
}

}  // namespace

ExpandableFold expandableFold(const QString& text, const QFont& font, qreal lineHeight, qreal width) {
  QTextLayout layout(forLayout(text));
  const Laid laid = layOut(layout, font, lineHeight, width);
  if (!overflowsIn(laid, width)) return {};
  // The character under the middle of the fourth line.
  const QTextLine fourth = laid.lines[3];
  qsizetype cut = fourth.xToCursor(width / 2);
  cut = std::clamp<qsizetype>(cut, 0, text.size());
  QString kept = text.left(cut);
  while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
  while (!kept.isEmpty() && isFoldPunctuation(kept.back())) kept.chop(1);
  return {true, kept + QChar(0x2026)};
}

qreal expandableMeasure(const QString& text, const QFont& font, qreal lineHeight, bool expanded, qreal width) {
  QTextLayout layout(forLayout(text));
  const Laid laid = layOut(layout, font, lineHeight, width);
  if (!overflowsIn(laid, width)) return laid.height;
  if (!expanded) return 4 * laid.firstLineHeight;
  // Sheets are sized before they are built, so the English link stands for every language.
  QTextLayout withLink(forLayout(text + QLatin1String(" Read less")));
  return layOut(withLink, font, lineHeight, width).height;
}

qreal ExpandableTextLayout::measure(const QString& text, const TextStyle& style, bool expanded, qreal width) {
  return expandableMeasure(text, style.font(), style.lineHeight, expanded, width);
}

void ExpandableTextLayout::setText(const QString& v) {
  if (v == text_) return;
  text_ = v;
  refold();
}

void ExpandableTextLayout::setFont(const QFont& v) {
  if (v == font_) return;
  font_ = v;
  refold();
}

void ExpandableTextLayout::setLineHeight(qreal v) {
  if (qFuzzyCompare(v, lineHeight_)) return;
  lineHeight_ = v;
  refold();
}

void ExpandableTextLayout::setWidth(qreal v) {
  if (qFuzzyCompare(v, width_)) return;
  width_ = v;
  refold();
}

void ExpandableTextLayout::setExpanded(bool v) {
  if (v == expanded_) return;
  expanded_ = v;
  emit inputChanged();
}

void ExpandableTextLayout::setLinkText(const QString& v) {
  if (v == linkText_) return;
  linkText_ = v;
  emit inputChanged();
}

void ExpandableTextLayout::refold() {
  fold_ = width_ > 0 ? expandableFold(text_, font_, lineHeight_, width_) : ExpandableFold{};
  emit inputChanged();
}

QString ExpandableTextLayout::markup() const {
  if (!fold_.overflows) return escaped(text_);
  const QString body = expanded_ ? text_ : fold_.collapsed;
  return escaped(body) + QLatin1String("<a href=\"toggle\"><b>") + escaped(QLatin1Char(' ') + linkText_) +
         QLatin1String("</b></a>");
}

}  // namespace velmora
