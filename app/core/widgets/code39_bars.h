#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QQuickPaintedItem>

namespace velmora {

// The bars of a Code 39 barcode for `value`, and the caption the barcode shows under them.
// Dashes are dropped from the value; the caption spells all of it, the bars only its last
// `barChars` characters (the receipt keeps the code short enough to scan).
class Code39Bars : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(int barChars READ barChars WRITE setBarChars NOTIFY valueChanged)
  Q_PROPERTY(QString caption READ caption NOTIFY valueChanged)
  Q_PROPERTY(QList<int> modules READ modules NOTIFY valueChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  // How far the outer bars reach below the bar area, alongside the caption.
  Q_PROPERTY(qreal extension READ extension WRITE setExtension NOTIFY extensionChanged)

 public:
  explicit Code39Bars(QQuickItem* parent = nullptr);

  QString value() const { return value_; }
  void setValue(const QString& value);
  int barChars() const { return barChars_; }
  void setBarChars(int n);
  QString caption() const;
  QList<int> modules() const { return modules_; }
  QColor color() const { return color_; }
  void setColor(const QColor& c);
  qreal extension() const { return extension_; }
  void setExtension(qreal e);

  void paint(QPainter* painter) override;

  static QString captionFor(const QString& value);
  static QList<int> modulesFor(const QString& value, int barChars);

 signals:
  void valueChanged();
  void colorChanged();
  void extensionChanged();

 private:
  void rebuild();

  QString value_;
  int barChars_ = 6;
  QList<int> modules_;
  QColor color_{Qt::black};
  qreal extension_ = 0;
};

}  // namespace velmora
