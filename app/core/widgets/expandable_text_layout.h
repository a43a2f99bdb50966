#pragma once

#include "app/core/theme/text_style.h"

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QObject>
#include <QString>

namespace velmora {

// How long text folds to four lines behind a link. Worked out with the same text layout the
// view draws with, so the fold and the measured height match what is on screen.
struct ExpandableFold {
  bool overflows = false;
  QString collapsed;  // the shortened text, ending in "…"; empty when it does not overflow
  bool operator==(const ExpandableFold&) const = default;
};

// `lineHeight` multiplies each line's natural height (a text style's proportional line height);
// 0 keeps the natural height.
ExpandableFold expandableFold(const QString& text, const QFont& font, qreal lineHeight, qreal width);

// The height an ExpandableText with these values takes: the natural height when the text fits;
// four first-line heights when folded; the text with " Read less" when unfolded.
qreal expandableMeasure(const QString& text, const QFont& font, qreal lineHeight, bool expanded, qreal width);

// Drives ExpandableText: the fold of `text`, and the markup it shows (the text escaped, so only
// the link is markup).
class ExpandableTextLayout : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY inputChanged)
  Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY inputChanged)
  Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY inputChanged)
  Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY inputChanged)
  Q_PROPERTY(QString linkText READ linkText WRITE setLinkText NOTIFY inputChanged)
  Q_PROPERTY(bool overflows READ overflows NOTIFY inputChanged)
  Q_PROPERTY(QString markup READ markup NOTIFY inputChanged)

 public:
  using QObject::QObject;

  QString text() const { return text_; }
  void setText(const QString& v);
  QFont font() const { return font_; }
  void setFont(const QFont& v);
  qreal lineHeight() const { return lineHeight_; }
  void setLineHeight(qreal v);
  qreal width() const { return width_; }
  void setWidth(qreal v);
  bool expanded() const { return expanded_; }
  void setExpanded(bool v);
  QString linkText() const { return linkText_; }
  void setLinkText(const QString& v);

  bool overflows() const { return fold_.overflows; }
  QString markup() const;

  // The height an ExpandableText with these values takes; screens size sheets with it.
  Q_INVOKABLE static qreal measure(const QString& text, const velmora::TextStyle& style, bool expanded, qreal width);

 signals:
  void inputChanged();

 private:
  void refold();

  QString text_;
  QFont font_;
  qreal lineHeight_ = 0;
  qreal width_ = 0;
  bool expanded_ = false;
  QString linkText_;
  ExpandableFold fold_;
};

}  // namespace velmora
