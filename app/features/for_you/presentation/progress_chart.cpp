/*
 * Paints a bar for each day over three guide lines, with day labels below. The helpers work out
 * heights and labels, and `paint` multiplies the layout's units by the current scale factor. The
 * days decide how many bars there are, and values are matched to them by index. A setter repaints
 * only when its list really changes; a new palette, language or scale repaints too.
 */
#include "app/features/for_you/presentation/progress_chart.h"

#include "app/core/layout/scale.h"
#include "app/core/strings/app_strings.h"
#include "app/core/strings/app_strings_signals.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_text.h"
#include "app/features/for_you/presentation/plan_dates.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velmora {

namespace progress_chart {

double scaleMax(const QList<double>& values) {
  double largest = 0;
  for (double v : values) largest = std::max(largest, v);
  // The floor of 30 keeps a quiet week looking quiet: a best value of 10 is measured against 30,
  // while 45 becomes the scale itself. It also keeps the divisor in `barHeight` above 0.
  return std::max(30.0, largest);
}

double valueAt(const QList<double>& values, qsizetype index) {
  // Days and values are set separately, so for a moment a day may have no value; it then counts as
  // 0.
  return index >= 0 && index < values.size() ? values.at(index) : 0.0;
}

double barHeight(double value, double scale) {
  // The negated test also catches NaN, which `value <= 0` would let through. Such days get a stub
  // of 4.
  if (!(value > 0)) return 4;
  // A positive value gets at least 8, so even a tiny one stands out from the stub of an empty day.
  return std::clamp(value / scale * barMax, 8.0, barMax);
}

QString weekdayInitial(const QString& day) {
  // Indexed from Monday: Sunday is day 7 and reads index 6. The letters are the same in every
  // language.
  static const char* const initials[] = {"M", "T", "W", "T", "F", "S", "S"};
  const auto date = isoDay(day);
  return date ? QString::fromLatin1(initials[date->dayOfWeek() - 1]) : QString();
}

QStringList guideLabels() { return {AppStrings::high(), AppStrings::moderate(), AppStrings::low()}; }

double guideColumn(const QFont& font, double scale) {
  const QFontMetricsF metrics(font);
  double column = labelWidth * scale;
  // A long translation widens the column beyond its usual width. The advance is used as measured
  // with the font, and only the gap of 6 is scaled.
  for (const QString& label : guideLabels()) column = std::max(column, metrics.horizontalAdvance(label) + 6 * scale);
  return column;
}

}  // namespace progress_chart

namespace pc = progress_chart;

ProgressChartPlot::ProgressChartPlot(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(AppColors::instance(), &AppColors::paletteChanged, this, [this] { update(); });
  connect(Scale::instance(), &Scale::factorChanged, this, [this] {
    // The implicit height depends on the factor, so a repaint alone would draw the new size into
    // the old box.
    fitHeight();
    update();
  });
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, [this] { update(); });
  fitHeight();
}

void ProgressChartPlot::fitHeight() { setImplicitHeight(pc::height() * Scale::factor()); }

void ProgressChartPlot::setDays(const QStringList& days) {
  if (days == days_) return;
  days_ = days;
  emit daysChanged();
  update();
}

void ProgressChartPlot::setValues(const QList<double>& values) {
  if (values == values_) return;
  values_ = values;
  emit valuesChanged();
  update();
}

void ProgressChartPlot::paint(QPainter* p) {
  const double s = Scale::factor();
  const double w = width();
  const QColor ink = AppColors::blackPearl();
  p->setRenderHint(QPainter::Antialiasing);
  p->setRenderHint(QPainter::TextAntialiasing);

  // Guide rows: the label in its box, then a hairline to the right edge.
  const QStringList guides = pc::guideLabels();
  const QFont guideFont = AppText::sans(12, {.weight = 300}).font();
  const double column = pc::guideColumn(guideFont, s);
  p->setFont(guideFont);
  const double rowHeight = 16 * s;
  for (int i = 0; i < 3; ++i) {
    // Spreads three rows of 16 over the plot: the first starts at its top, the last ends at its
    // bottom, and the second lies halfway.
    const double y = pc::boxTop * s + i * (pc::plotHeight - 16) * s / 2;
    p->setPen(AppColors::withAlpha(ink, 0.6));
    p->drawText(QRectF(0, y, column, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, guides.at(i));
    // The line is one scaled unit thick and centred on its label's row. The `max` keeps its width
    // from going negative in a narrow item.
    p->fillRect(QRectF(column, y + rowHeight / 2 - s / 2, std::max(0.0, w - column), s),
                AppColors::withAlpha(ink, 0.1));
  }

  const qsizetype n = days_.size();
  // The guides stay visible without days, and the division by `n` below is never reached with 0.
  if (n == 0) return;
  const double left = column + 8 * s;
  const double slot = std::max(0.0, w - left) / double(n);
  const double scale = pc::scaleMax(values_);
  const double plotBottom = (pc::boxTop + pc::plotHeight) * s;
  const QColor idle = AppColors::lerp(AppColors::openBook(), ink, 0.08);

  for (qsizetype i = 0; i < n; ++i) {
    const double h = pc::barHeight(pc::valueAt(values_, i), scale) * s;
    // The middle of the slot: with `left` 60 and slots of 40, the first two bars centre on 80 and
    // 120.
    const double cx = left + slot * (double(i) + 0.5);
    QPainterPath bar;
    // y grows downwards, so subtracting the height makes every bar stand on `plotBottom`.
    bar.addRoundedRect(QRectF(cx - pc::barWidth * s / 2, plotBottom - h, pc::barWidth * s, h), 7 * s, 7 * s);
    p->fillPath(bar, i == n - 1 ? ink : idle);
  }

  // Day labels: the last day is today (with a dot), the others their weekday's initial.
  const double labelTop = plotBottom + pc::labelGap * s;
  const QFont dayFont = AppText::sans(12, {.weight = 300}).font();
  const QFont todayFont = AppText::sans(11, {.weight = 700}).font();
  for (qsizetype i = 0; i < n; ++i) {
    const QRectF cell(left + slot * double(i), labelTop, slot, 14 * s);
    if (i == n - 1) {
      p->setFont(todayFont);
      p->setPen(ink);
      // A box 80 wide around the slot's centre, since the word for today may not fit a narrow
      // slot.
      const QRectF todayBox(cell.center().x() - 40 * s, labelTop, 80 * s, 14 * s);
      p->drawText(todayBox, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, AppStrings::today());
      p->setPen(Qt::NoPen);
      p->setBrush(AppColors::nautilus());
      // The label is 14 high, then come a gap of 3 and the radius of 2.5, so at scale 1 the dot's
      // centre lies 19.5 below `labelTop`.
      p->drawEllipse(QPointF(cell.center().x(), labelTop + 14 * s + 3 * s + 2.5 * s), 2.5 * s, 2.5 * s);
    } else {
      p->setFont(dayFont);
      p->setPen(AppColors::withAlpha(ink, 0.6));
      p->drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter, pc::weekdayInitial(days_.at(i)));
    }
  }
}

}  // namespace velmora
