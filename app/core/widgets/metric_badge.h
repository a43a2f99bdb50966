#pragma once

#include "app/core/widgets/metric.h"

#include <QFont>
#include <QQuickPaintedItem>
#include <QVariant>
#include <functional>

namespace velmora {

// Paints a Metric: its shape in `fill`, then its glyph in `accent`. Square; the geometry scales
// with the badge. Give either `metric` or a `preset` name (read from the current palette).
class MetricBadge : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(velmora::Metric metric READ metric WRITE setMetric NOTIFY metricChanged)
  Q_PROPERTY(QString preset READ preset WRITE setPreset NOTIFY metricChanged)
  // Anything that changes with the palette, so a preset is read again when it does.
  Q_PROPERTY(QVariant paletteKey READ paletteKey WRITE setPaletteKey NOTIFY metricChanged)
  // The face of the "@" glyph; its pixel size is set from the badge (half its width, times scale).
  Q_PROPERTY(QFont atFont READ atFont WRITE setAtFont NOTIFY metricChanged)
  Q_PROPERTY(qreal scale READ textScale WRITE setTextScale NOTIFY metricChanged)

 public:
  explicit MetricBadge(QQuickItem* parent = nullptr);

  Metric metric() const { return metric_; }
  void setMetric(const Metric& m);
  QString preset() const { return preset_; }
  void setPreset(const QString& name);
  QVariant paletteKey() const { return paletteKey_; }
  void setPaletteKey(const QVariant& key);
  QFont atFont() const { return atFont_; }
  void setAtFont(const QFont& f);
  qreal textScale() const { return textScale_; }
  void setTextScale(qreal s);

  void paint(QPainter* painter) override;

  // Paints `metric` in a w × w square at the painter's origin.
  static void paintMetric(QPainter* painter, const Metric& metric, qreal w, const QFont& atFont, qreal textScale);

  // Where presets read the current palette's colours.
  static void setPaletteSource(std::function<MetricColors()> source);
  static MetricColors currentColors();

 signals:
  void metricChanged();

 private:
  void refresh();

  Metric metric_;
  QString preset_;
  QVariant paletteKey_;
  QFont atFont_;
  qreal textScale_ = 1;
};

}  // namespace velmora
