#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTextObjectInterface>
#include <QUrl>

class QNetworkReply;
class QTextDocument;

namespace velmora {

// Server HTML shown as rich text, safely. The text is rebuilt from the allow-list of
// `cleanRichText` before it reaches the document, and the document loads nothing by itself: no
// file, style sheet, background or app resource. Its only resources are pictures this item
// fetched over http or https (`mayFetchPicture`) through the QML engine's network manager (no
// app headers), each at most `maxPictureBytes` long (the setting `rich_text/max_picture_bytes`),
// decoded only as PNG, JPEG, GIF, WebP or BMP and only up to `kMaxPicturePixels`; at most
// `kMaxPictures` a text. A picture is as wide as its `width` (else its own width) but never wider
// than the item, its height following its proportions; one that is loading or refused takes no
// room. Laid out like a Qt Quick `Text` with `Text.RichText`, `Text.Wrap` and a proportional line
// height: no margin, the font and colour as the base of the document.
class RichTextView : public QQuickPaintedItem, public QTextObjectInterface {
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

  void paint(QPainter* painter) override;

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

 private:
  struct Picture {
    QImage image;  // null while loading, and when refused
    QPointer<QNetworkReply> reply;
    QByteArray bytes;
  };

  QTextDocument* newDocument();
  void rebuild();
  void relayout(bool picturesChanged);
  // The picture at `address`, fetching it the first time it is asked for.
  QImage picture(const QUrl& address);
  void fetch(const QUrl& address);
  void received(const QUrl& address, QNetworkReply* reply);
  void finished(const QUrl& address, QNetworkReply* reply);
  qint64 maxPictureBytes() const;

  QTextDocument* document_;
  QString html_;
  QFont font_;
  QColor color_ = Qt::black;
  qreal lineHeight_ = 1.0;
  QHash<QUrl, Picture> pictures_;
  bool complete_ = false;
};

}  // namespace velmora
