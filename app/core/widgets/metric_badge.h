#pragma once

#include "app/core/widgets/metric.h"

#include <QFont>
#include <QQuickPaintedItem>

namespace velmora {

// Paints a Metric: its shape in `fill`, then its glyph in `accent`. Square; the geometry scales
// with the badge. Give either `metric` or a `preset` name, which follows the current palette.
class MetricBadge : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(velmora::Metric metric READ metric WRITE setMetric NOTIFY metricChanged)
  Q_PROPERTY(QString preset READ preset WRITE setPreset NOTIFY metricChanged)

 public:
  explicit MetricBadge(QQuickItem* parent = nullptr);

  Metric metric() const { return metric_; }
  void setMetric(const Metric& m);
  QString preset() const { return preset_; }
  void setPreset(const QString& name);

  void paint(QPainter* painter) override;

  // Paints `metric` in a w × w square at the painter's origin.
  static void paintMetric(QPainter* painter, const Metric& metric, qreal w, const QFont& atFont, qreal textScale);

  // The current palette's colours, which presets are made of.
  static MetricColors currentColors();

 signals:
  void metricChanged();

 private:
  void refresh();

  Metric metric_;
  QString preset_;
};

}  // namespace velmora
