#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTextObjectInterface>
#include <QUrl>

class QNetworkReply;
class QTextDocument;

namespace velmora {

class RichTextStrip;

// Server HTML shown as rich text, safely. The text is rebuilt from the allow-list of
// `cleanRichText` before it reaches the document, and the document loads nothing by itself: no
// file, style sheet, background or app resource. Its only resources are pictures this item
// fetched over http or https (`mayFetchPicture`) through the QML engine's network manager (no
// app headers), each at most `maxPictureBytes` long (the setting `rich_text/max_picture_bytes`),
// decoded only as PNG, JPEG, GIF, WebP or BMP and only up to `kMaxPicturePixels`; at most
// `kMaxPictures` a text. A picture is as wide as its `width` (else its own width) but never wider
// than the item, its height following its proportions; one that is loading or refused takes no
// room. Laid out like a Qt Quick `Text` with `Text.RichText`, `Text.Wrap` and a proportional line
// height: no margin, the font and colour as the base of the document. Only the part of the text
// in its window, and a margin around it, is drawn at a time (`RichTextStrip`), so a text of many
// screens costs a frame what one screen costs.
class RichTextView : public QQuickItem, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
  QML_ELEMENT
  Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
  // The text without its markup (the accessible name).
  Q_PROPERTY(QString plainText READ plainText NOTIFY htmlChanged)

 public:
  static constexpr int kMaxPictures = 16;
  static constexpr qint64 kMaxPicturePixels = 24'000'000;

  explicit RichTextView(QQuickItem* parent = nullptr);
  ~RichTextView() override;

  QString html() const { return html_; }
  void setHtml(const QString& html);
  QFont font() const { return font_; }
  void setFont(const QFont& font);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  qreal lineHeight() const { return lineHeight_; }
  void setLineHeight(qreal lineHeight);
  QString plainText() const;

  // Pictures in the document (QTextObjectInterface).
  QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                  const QTextFormat& format) override;

 signals:
  void htmlChanged();
  void fontChanged();
  void colorChanged();
  void lineHeightChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  struct Picture {
    QImage image;  // null while loading, and when refused
    QPointer<QNetworkReply> reply;
    QByteArray bytes;
  };

  QTextDocument* newDocument();
  void rebuild();
  void relayout(bool picturesChanged);
  // Places the drawn strip over the part of the view in its window; `redraw` draws it anew even
  // where it stays.
  void placeStrip(bool redraw);
  friend class RichTextStrip;
  void paintStrip(QPainter* painter, const QRectF& strip);
  // The picture at `address`, fetching it the first time it is asked for.
  QImage picture(const QUrl& address);
  void fetch(const QUrl& address);
  void received(const QUrl& address, QNetworkReply* reply);
  void finished(const QUrl& address, QNetworkReply* reply);
  qint64 maxPictureBytes() const;

  QTextDocument* document_;
  RichTextStrip* strip_;
  QMetaObject::Connection frames_;
  QString html_;
  QFont font_;
  QColor color_ = Qt::black;
  qreal lineHeight_ = 1.0;
  QHash<QUrl, Picture> pictures_;
  bool complete_ = false;
};

}  // namespace velmora
