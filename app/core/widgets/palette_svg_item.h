#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QColor>
#include <QQuickPaintedItem>
#include <functional>

namespace velmora {

// Rewrites every colour written in an SVG document through `map`, keeping each colour's own
// alpha. The SVG renderer has no colour hook, so the art is recoloured as text before rendering.
QByteArray recolorSvg(const QByteArray& svg, const std::function<QColor(const QColor&)>& map);

// An SVG picture shipped with the app, drawn in the current palette's colours (art is drawn in
// the light palette's colours and mapped), fitted into its box, optionally tinted whole.
class PaletteSvg : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString asset READ asset WRITE setAsset NOTIFY changed)
  Q_PROPERTY(bool mapWhite READ mapWhite WRITE setMapWhite NOTIFY changed)
  Q_PROPERTY(Fit fit READ fit WRITE setFit NOTIFY changed)
  // When valid, replaces every colour of the drawing, keeping its shape.
  Q_PROPERTY(QColor colorFilter READ colorFilter WRITE setColorFilter NOTIFY changed)
  Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

 public:
  enum class Fit { Contain, Fill, Cover };
  Q_ENUM(Fit)

  explicit PaletteSvg(QQuickItem* parent = nullptr);

  QString asset() const { return asset_; }
  void setAsset(const QString& a);
  bool mapWhite() const { return mapWhite_; }
  void setMapWhite(bool m);
  Fit fit() const { return fit_; }
  void setFit(Fit f);
  QColor colorFilter() const { return colorFilter_; }
  void setColorFilter(const QColor& c);
  bool loaded() const { return !svg_.isEmpty(); }

  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  void reload();

  QString asset_;
  bool mapWhite_ = false;
  Fit fit_ = Fit::Contain;
  QColor colorFilter_;
  QByteArray svg_;
  QSizeF natural_;
};

}  // namespace velmora
