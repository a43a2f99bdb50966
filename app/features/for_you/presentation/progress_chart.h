#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>

namespace velmora {

// The arithmetic of the progress chart, apart from drawing; sizes are before scaling.
namespace progress_chart {

inline constexpr double plotHeight = 150;
inline constexpr double barMax = 134;  // the plot less the top guide row
inline constexpr double labelWidth = 70;
inline constexpr double barWidth = 14;
inline constexpr double boxTop = 8;
inline constexpr double boxBottom = 4;
inline constexpr double labelGap = 10;
inline constexpr double labelRow = 22;  // "Today", 3 of space and the 5-pixel dot

// The bar scale: the largest value (at least 0), raised to 30 when smaller.
double scaleMax(const QList<double>& values);

// The value of day `index`: a series shorter than the days counts the missing days as 0.
double valueAt(const QList<double>& values, qsizetype index);

// A bar's height (before scaling): the value's share of the scale over the tallest bar, at least
// 8; 4 for a value of 0 or less.
double barHeight(double value, double scale);

// The label under a bar that is not the last: the weekday's initial of an ISO date ("M", "T",
// "W", "T", "F", "S", "S", the same in every language), "" for any other text.
QString weekdayInitial(const QString& day);

// The guide labels ("High", "Moderate", "Low" in the current language) and the width of their
// column, scaled: the 70 of the design, or the widest label in `font` and a gap where a
// translation is wider (the Hindi and Telugu labels name the English level too).
QStringList guideLabels();
double guideColumn(const QFont& font, double scale);

// The chart's whole height before scaling: the box's margins, the plot, the gap and the labels.
inline constexpr double height() { return boxTop + plotHeight + labelGap + labelRow + boxBottom; }

}  // namespace progress_chart

// The bar chart of one progress series: the three guide rows, one bar per day (the last one,
// today, in ink), and the day labels. Drawn in C++ since Qt Quick lays out no bars; it follows
// the palette, the scale and the language.
class ProgressChartPlot : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList days READ days WRITE setDays NOTIFY daysChanged FINAL)
  Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY valuesChanged FINAL)

 public:
  explicit ProgressChartPlot(QQuickItem* parent = nullptr);

  QStringList days() const { return days_; }
  void setDays(const QStringList& days);
  QList<double> values() const { return values_; }
  void setValues(const QList<double>& values);

  void paint(QPainter* painter) override;

 signals:
  void daysChanged();
  void valuesChanged();

 private:
  void fitHeight();

  QStringList days_;
  QList<double> values_;
};

}  // namespace velmora
