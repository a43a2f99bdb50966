#include "app/core/widgets/code39_bars.h"

#include "app/core/widgets/code39.h"

#include <QPainter>

namespace velmora {

Code39Bars::Code39Bars(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(false);
  rebuild();
}

QString Code39Bars::captionFor(const QString& value) {
  QString v = value;
  v.remove(QLatin1Char('-'));
  return QLatin1Char('*') + code39Text(v) + QLatin1Char('*');
}

QList<int> Code39Bars::modulesFor(const QString& value, int barChars) {
  QString v = value;
  v.remove(QLatin1Char('-'));
  if (barChars >= 0 && v.size() > barChars) v = v.right(barChars);
  return code39Modules(v);
}

void Code39Bars::setValue(const QString& value) {
  if (value == value_) return;
  value_ = value;
  rebuild();
}

void Code39Bars::setBarChars(int n) {
  if (n == barChars_) return;
  barChars_ = n;
  rebuild();
}

QString Code39Bars::caption() const { return captionFor(value_); }

void Code39Bars::rebuild() {
  const auto next = modulesFor(value_, barChars_);
  modules_ = next;
  emit valueChanged();
  update();
}

void Code39Bars::setColor(const QColor& c) {
  if (c == color_) return;
  color_ = c;
  emit colorChanged();
  update();
}

void Code39Bars::setExtension(qreal e) {
  if (qFuzzyCompare(e, extension_)) return;
  extension_ = e;
  emit extensionChanged();
  update();
}

void Code39Bars::paint(QPainter* painter) {
  qreal total = 0;
  for (const int m : modules_) total += m;
  if (total <= 0 || width() <= 0) return;
  const qreal unit = width() / total;
  const qreal barBottom = std::max<qreal>(0, height() - extension_);
  const qsizetype last = modules_.size() - 1;
  qreal x = 0;
  for (qsizetype i = 0; i < modules_.size(); ++i) {
    const qreal w = unit * modules_[i];
    if (i % 2 == 0) {
      const qreal bottom = (i == 0 || i == last) ? height() : barBottom;
      painter->fillRect(QRectF(x, 0, w, bottom), color_);
    }
    x += w;
  }
}

}  // namespace velmora
