#include "app/core/widgets/rich_text_view.h"

#include "app/core/di/app_context.h"
#include "app/core/security/rich_text_filter.h"
#include "platform/config/app_config.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// A document that loads no resource of its own: no file, style sheet, background picture, app
// resource or `data:` address. The item's own handler draws the pictures it fetched.
class ResourcelessDocument : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;

 protected:
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The longest side and the most pixels a picture is kept at once decoded (a larger one is scaled
// down as it is read).
constexpr int kKeptSide = 2048;
constexpr qint64 kKeptPixels = 4'000'000;

// Only raster formats, told by the content (never by the address): an SVG could name files.
QImage decodedPicture(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  static const QList<QByteArray> raster{"png", "jpeg", "gif", "webp", "bmp"};
  if (!raster.contains(reader.format())) return {};
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > RichTextView::kMaxPicturePixels)
    return {};
  const double scale = std::min({1.0, double(kKeptSide) / std::max(size.width(), size.height()),
                                 std::sqrt(double(kKeptPixels) / (double(size.width()) * size.height()))});
  if (scale < 1.0)
    reader.setScaledSize(QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale))));
  return reader.read();
}

// How far past the window's edges the drawn strip reaches, so that a scroll within it draws
// nothing anew.
constexpr qreal kStripMargin = 400;

}  // namespace

// The drawn part of a RichTextView: the stretch of its document that the strip lies over, drawn
// as one picture.
class RichTextStrip : public QQuickPaintedItem {
 public:
  explicit RichTextStrip(RichTextView* view) : QQuickPaintedItem(view), view_(view) { setAntialiasing(true); }
  void paint(QPainter* painter) override { view_->paintStrip(painter, QRectF(x(), y(), width(), height())); }

 private:
  RichTextView* view_;
};

RichTextView::RichTextView(QQuickItem* parent)
    : QQuickItem(parent), document_(newDocument()), strip_(new RichTextStrip(this)) {
  document_->documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

QTextDocument* RichTextView::newDocument() {
  auto* document = new ResourcelessDocument(this);
  document->setUndoRedoEnabled(false);
  document->setDocumentMargin(0);
  QTextOption option = document->defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document->setDefaultTextOption(option);
  return document;
}

RichTextView::~RichTextView() {
  for (const Picture& p : std::as_const(pictures_))
    if (p.reply) p.reply->abort();
}

void RichTextView::setHtml(const QString& html) {
  if (html == html_) return;
  html_ = html;
  rebuild();
  emit htmlChanged();
}

void RichTextView::setFont(const QFont& font) {
  if (font == font_) return;
  font_ = font;
  rebuild();
  emit fontChanged();
}

void RichTextView::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  strip_->update();
  emit colorChanged();
}

void RichTextView::setLineHeight(qreal lineHeight) {
  if (qFuzzyCompare(lineHeight, lineHeight_)) return;
  lineHeight_ = lineHeight;
  rebuild();
  emit lineHeightChanged();
}

// Without the zero-width spaces that let a long run break.
QString RichTextView::plainText() const { return document_->toPlainText().remove(QChar(0x200B)); }

void RichTextView::componentComplete() {
  QQuickItem::componentComplete();
  complete_ = true;
  rebuild();
}

void RichTextView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.width() != oldGeometry.width())
    relayout(false);
  else if (newGeometry.height() != oldGeometry.height())
    placeStrip(false);
}

void RichTextView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change != ItemSceneChange) return;
  disconnect(frames_);
  // Each frame, before it is drawn: the view may have been scrolled.
  if (value.window) frames_ = connect(value.window, &QQuickWindow::afterAnimating, this, [this] { placeStrip(false); });
}

void RichTextView::placeStrip(bool redraw) {
  const qreal h = height();
  qreal span = h;
  qreal top = 0;
  qreal seenTop = 0;
  qreal seenBottom = h;
  if (const QQuickWindow* window = this->window()) {
    seenTop = std::clamp(mapFromScene(QPointF(0, 0)).y(), 0.0, h);
    seenBottom = std::clamp(mapFromScene(QPointF(0, window->height())).y(), 0.0, h);
    span = std::min(h, window->height() + 2 * kStripMargin);
    top = std::clamp(seenTop - kStripMargin, 0.0, h - span);
  }
  const bool covered = strip_->width() == width() && strip_->height() == span && strip_->y() <= seenTop &&
                       strip_->y() + strip_->height() >= seenBottom;
  if (covered && !redraw) return;
  if (!covered) strip_->setPosition({0, top});
  strip_->setSize({width(), span});
  strip_->update();
}

void RichTextView::rebuild() {
  if (!complete_) return;
  // A new document, formatted before it has a layout: a document with a layout lays itself out
  // again after every edit (a table in full, nested tables each time over), so this one is laid
  // out once, when it gets its width.
  QTextDocument* document = newDocument();
  document->setDefaultFont(font_);
  document->setHtml(cleanRichText(html_));
  // As Qt Quick's Text does for rich text: the line height on every block.
  QTextBlockFormat lines;
  lines.setLineHeight(lineHeight_ * 100, QTextBlockFormat::ProportionalHeight);
  QTextCursor cursor(document);
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    cursor.setPosition(block.position());
    cursor.mergeBlockFormat(lines);
  }
  document->documentLayout()->registerHandler(QTextFormat::ImageObject, this);
  delete std::exchange(document_, document);
  relayout(false);
}

void RichTextView::relayout(bool picturesChanged) {
  if (!complete_) return;
  document_->setTextWidth(width() > 0 ? width() : -1);
  // A picture that arrived changes its object's size, which the layout does not ask again by itself.
  if (picturesChanged) document_->markContentsDirty(0, document_->characterCount());
  qreal height = document_->size().height();
  // Qt Quick's Text leaves the proportional spacing off the last line of rich text; so does this,
  // so that the two stand alike under each other.
  const QTextLayout* last = document_->lastBlock().layout();
  if (last && last->lineCount() > 0 && lineHeight_ > 1)
    height -= last->lineAt(last->lineCount() - 1).height() * (lineHeight_ - 1);
  setImplicitSize(std::ceil(document_->idealWidth()), std::ceil(height));
  placeStrip(true);
}

void RichTextView::paintStrip(QPainter* painter, const QRectF& strip) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::TextAntialiasing);
  painter->translate(0, -strip.y());
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, color_);
  context.clip = strip;
  document_->documentLayout()->draw(painter, context);
}

QSizeF RichTextView::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const QTextImageFormat picture = format.toImageFormat();
  const QImage image = this->picture(QUrl(picture.name()));
  if (image.isNull()) return {0, 0};
  // As wide as asked (else its own width), never wider than the column; its own proportions.
  qreal w = picture.width() > 0 ? picture.width() : image.width();
  if (width() > 0) w = std::min(w, width());
  return {w, w * image.height() / image.width()};
}

void RichTextView::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) {
  const QImage image = picture(QUrl(format.toImageFormat().name()));
  if (image.isNull()) return;
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(rect, image);
  painter->restore();
}

QImage RichTextView::picture(const QUrl& address) {
  const auto it = pictures_.constFind(address);
  if (it != pictures_.constEnd()) return it->image;
  if (pictures_.size() >= kMaxPictures || !mayFetchPicture(address)) {
    pictures_.insert(address, {});
    return {};
  }
  fetch(address);
  return {};
}

qint64 RichTextView::maxPictureBytes() const {
  const AppContext* context = AppContext::of(qmlEngine(this));
  return context ? context->config().richTextMaxPictureBytes : platform::AppConfig::defaults().richTextMaxPictureBytes;
}

void RichTextView::fetch(const QUrl& address) {
  Picture& entry = pictures_[address];
  QQmlEngine* engine = qmlEngine(this);
  QNetworkAccessManager* network = engine ? engine->networkAccessManager() : nullptr;
  if (!network) return;
  QNetworkRequest request(address);
  // Every hop of a redirect is held to the same rule as the address itself.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  QNetworkReply* reply = network->get(request);
  entry.reply = reply;
  connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
    if (mayFetchPicture(to))
      emit reply->redirectAllowed();
    else
      reply->abort();
  });
  connect(reply, &QNetworkReply::metaDataChanged, this, [this, address, reply] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxPictureBytes()) {
      pictures_[address].bytes.clear();
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::readyRead, this, [this, address, reply] { received(address, reply); });
  connect(reply, &QNetworkReply::finished, this, [this, address, reply] { finished(address, reply); });
}

void RichTextView::received(const QUrl& address, QNetworkReply* reply) {
  Picture& entry = pictures_[address];
  if (entry.reply != reply) return;
  // Read as it arrives, so that an answer over the limit is never held whole.
  entry.bytes += reply->read(maxPictureBytes() + 1 - entry.bytes.size());
  if (entry.bytes.size() > maxPictureBytes()) {
    entry.bytes.clear();
    reply->abort();
  }
}

void RichTextView::finished(const QUrl& address, QNetworkReply* reply) {
  reply->deleteLater();
  const auto it = pictures_.find(address);
  if (it == pictures_.end() || it->reply != reply) return;
  Picture& entry = *it;
  entry.reply = nullptr;
  const bool ok = reply->error() == QNetworkReply::NoError &&
                  reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
  if (ok) received(address, reply);
  const QByteArray bytes = std::exchange(entry.bytes, {});
  if (!ok || bytes.isEmpty() || reply->bytesAvailable() > 0) return;
  entry.image = decodedPicture(bytes);
  if (!entry.image.isNull()) relayout(true);
}

}  // namespace velmora
