#include "app/features/notes/presentation/pdf_viewer_page.h"

#include "app/core/router/page_context.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/utils/detached.h"
#include "app/features/notes/data/pdf_page_links.h"
#include "app/features/notes/domain/pdf_contents.h"
#include "platform/services/link_opener.h"

#include <QCoreApplication>
#include <QPdfBookmarkModel>
#include <QPointer>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>

#include <chrono>

namespace velmora {

namespace {

// The PDF engine is set up while any document exists and torn down with the last one; setting it
// up again scans and reads the system's font folders, on every open. One empty document stays
// for the rest of the process so that the engine does too.
void keepPdfEngineSetUp() {
  static QPointer<QPdfDocument> keeper;
  if (!keeper && QCoreApplication::instance()) keeper = new QPdfDocument(QCoreApplication::instance());
}

QString documentErrorText(QPdfDocument::Error error) {
  switch (error) {
    case QPdfDocument::Error::None:
      return QStringLiteral("no error");
    case QPdfDocument::Error::Unknown:
      return QStringLiteral("unknown error");
    case QPdfDocument::Error::DataNotYetAvailable:
      return QStringLiteral("data not yet available");
    case QPdfDocument::Error::FileNotFound:
      return QStringLiteral("file not found");
    case QPdfDocument::Error::InvalidFileFormat:
      return QStringLiteral("not a PDF document");
    case QPdfDocument::Error::IncorrectPassword:
      return QStringLiteral("the document needs a password");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
      return QStringLiteral("unsupported security scheme");
  }
  return QStringLiteral("unknown error");
}

// The document's outline tree under `parent`.
QList<PdfOutlineNode> outlineUnder(const QPdfBookmarkModel& model, const QModelIndex& parent) {
  QList<PdfOutlineNode> nodes;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex i = model.index(row, 0, parent);
    PdfOutlineNode node;
    node.title = i.data(int(QPdfBookmarkModel::Role::Title)).toString();
    bool ok = false;
    const int page = i.data(int(QPdfBookmarkModel::Role::Page)).toInt(&ok);
    if (ok && page >= 0) node.page = page + 1;
    node.children = outlineUnder(model, i);
    nodes << std::move(node);
  }
  return nodes;
}

}  // namespace

PdfViewerPage::Details PdfViewerPage::readDetails(QPdfDocument* document, int sizes, bool outline,
                                                  const std::atomic_bool& stop) {
  Details out;
  out.sizes.reserve(sizes);
  for (int i = 0; i < sizes; ++i) {
    if (stop) return {};
    out.sizes << document->pagePointSize(i);
  }
  if (outline && !stop) {
    QPdfBookmarkModel model;
    model.setDocument(document);
    out.outline = contentsOfOutline(outlineUnder(model, {}));
  }
  return out;
}

PdfViewerPage::PdfViewerPage(Deps deps, PdfViewerArgs args, QObject* parent)
    : QObject(parent),
      nav_(deps.pages),
      fetcher_(std::move(deps.fetcher)),
      clock_(std::move(deps.clock)),
      setThemeMode_(std::move(deps.setThemeMode)),
      isDark_(std::move(deps.isDark)),
      args_(std::move(args)),
      document_(new QPdfDocument(this)),
      bytes_(new QBuffer(this)),
      renderer_(new PdfRenderCache(this)),
      pages_(new PdfVisiblePages(this)) {
  if (!setThemeMode_) setThemeMode_ = [](QString mode) { detached(ThemeController::setMode(std::move(mode))); };
  if (!isDark_) isDark_ = [] { return AppColors::isDark(); };
  if (!fetcher_) fetcher_ = std::make_shared<PdfDocumentFetcher>();
  keepPdfEngineSetUp();
  pages_->setPreviewPages(args_.previewPages);
  if (args_.bookmarks && args_.bookmarks->markers)
    connect(args_.bookmarks->markers.get(), &ValueNotifierBase::changed, this, &PdfViewerPage::bookmarkedChanged);
  connect(this, &PdfViewerPage::currentPageChanged, this, &PdfViewerPage::bookmarkedChanged);
  connect(this, &PdfViewerPage::currentPageChanged, this, &PdfViewerPage::currentEntryChanged);
  connect(this, &PdfViewerPage::entriesChanged, this, &PdfViewerPage::currentEntryChanged);
  connect(document_, &QPdfDocument::statusChanged, this, &PdfViewerPage::onDocumentStatus);
  detached(load());
}

PdfViewerPage::~PdfViewerPage() {
  // Renders and reads under way use the document: they end before it goes.
  *stopReading_ = true;
  details_.waitForFinished();
  renderer_->waitForIdle();
  if (args_.bookmarks && args_.bookmarks->dispose) args_.bookmarks->dispose();
}

int PdfViewerPage::pageCount() const { return status_ == Ready ? document_->pageCount() : 0; }

const QList<PdfContentsEntry>& PdfViewerPage::contentsInUse() const {
  return args_.contents.isEmpty() ? outline_ : args_.contents;
}

QVariantList PdfViewerPage::entries() const {
  QVariantList out;
  for (const PdfContentsEntry& e : contentsInUse())
    out << QVariantMap{
        {QStringLiteral("title"), e.title}, {QStringLiteral("page"), e.page}, {QStringLiteral("level"), e.level}};
  return out;
}

int PdfViewerPage::currentEntry() const { return currentEntryIndex(contentsInUse(), currentPage_); }

bool PdfViewerPage::bookmarked() const {
  return args_.bookmarks && args_.bookmarks->markers && args_.bookmarks->markers->value().contains(currentPage_);
}

bool PdfViewerPage::secondSessional() const { return coverNamesSecondSessional(args_.unitIndex); }

QString PdfViewerPage::topicAt(int page) const {
  return velmora::topicAt(contentsInUse(), page > 0 ? std::optional<int>(page) : std::nullopt).value_or(QString());
}

QCoro::Task<void> PdfViewerPage::load() {
  QPointer<PdfViewerPage> self(this);
  const QUrl url(args_.url);
  std::shared_ptr<PdfDocumentFetcher> fetcher = fetcher_;
  QByteArray data;
  try {
    auto fetched = fetcher->fetch(url);
    data = co_await std::move(fetched);
  } catch (const ThrownError& e) {
    if (self) self->fail(e.text());
    co_return;
  }
  if (!self) co_return;
  // The document stays in memory only: nothing of it is written where the student browses.
  bytes_->setData(data);
  bytes_->open(QIODevice::ReadOnly);
  document_->load(bytes_);
  if (document_->status() == QPdfDocument::Status::Error) fail(documentErrorText(document_->error()));
}

void PdfViewerPage::onDocumentStatus(QPdfDocument::Status status) {
  if (status_ != Loading) return;
  if (status == QPdfDocument::Status::Ready)
    onReady();
  else if (status == QPdfDocument::Status::Error)
    fail(documentErrorText(document_->error()));
}

void PdfViewerPage::fail(const QString& reason) {
  if (status_ != Loading) return;
  status_ = Failed;
  // The one line the viewer logs; the reason never carries the address's query or fragment.
  qDebug().noquote()
      << QStringLiteral("PDF open failed: ") + reason + QStringLiteral("\n  while opening ") +
             QUrl(args_.url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
  emit statusChanged();
}

void PdfViewerPage::onReady() {
  const int count = document_->pageCount();
  // A jump on opening needs every page's true place; otherwise the first page's size stands for
  // all of them until the rest are read off this thread (a long document's sizes take longer to
  // read than its first page takes to draw).
  const bool allSizesNow = args_.initialPage > 1;
  pageSizes_.clear();
  if (allSizesNow) {
    for (int i = 0; i < count; ++i) pageSizes_ << document_->pagePointSize(i);
  } else if (count > 0) {
    pageSizes_ = QList<QSizeF>(count, document_->pagePointSize(0));
  }
  renderer_->setDocument(document_);
  status_ = Ready;
  setBand();
  relayout(1);
  emit statusChanged();
  track();
  if (args_.initialPage > 1) {
    initialJumpDue_ = true;
    if (!view_.isEmpty()) goToPage(args_.initialPage, false);
  }
  detailsDue_ = args_.contents.isEmpty() || !allSizesNow;
  readDetailsIfDue();
}

bool PdfViewerPage::awaitingFirstPage() const {
  return status_ == Ready && !firstPageDrawn_ && !view_.isEmpty() && document_->pageCount() > 0 &&
         !pageCovered(args_.previewPages, currentPage_);
}

void PdfViewerPage::readDetailsIfDue() {
  // The read holds the engine and allocates beside page 1's render and first frame: it starts once
  // that page is on screen (or at once when no page is waited for).
  if (!detailsDue_ || awaitingFirstPage()) return;
  detailsDue_ = false;
  const bool allSizesNow = args_.initialPage > 1;
  const bool withOutline = args_.contents.isEmpty();
  QPdfDocument* document = document_;
  const int count = document_->pageCount();
  details_ = QtConcurrent::run(&reader_, [document, count, allSizesNow, withOutline, stop = stopReading_] {
    return readDetails(document, allSizesNow ? 0 : count, withOutline, *stop);
  });
  details_.then(this, [this](Details details) { onDetails(std::move(details)); });
}

void PdfViewerPage::onDetails(Details details) {
  // Laying out the contents costs the GUI thread a frame or two: not before the first page shows.
  if (awaitingFirstPage()) {
    waitingDetails_ = std::move(details);
    return;
  }
  applyDetails(std::move(details));
}

void PdfViewerPage::onPageDrawn() {
  if (firstPageDrawn_) return;
  firstPageDrawn_ = true;
  // The pages around the view get their items (and renders) now.
  setBand();
  keepRenderedPages();
  if (auto details = std::exchange(waitingDetails_, std::nullopt)) applyDetails(std::move(*details));
  readDetailsIfDue();
}

void PdfViewerPage::setBand() {
  if (view_.isEmpty()) return;
  // Until the first page is on screen only the pages in view have items: a neighbour's render,
  // item and texture would share page 1's path to its first frame.
  const double around = awaitingFirstPage() ? 0 : view_.height();
  pages_->setBand(view_.top() - around, view_.bottom() + around);
}

void PdfViewerPage::applyDetails(Details details) {
  if (!details.sizes.isEmpty() && details.sizes != pageSizes_) {
    // The pages take their true sizes; the point at the centre of the view stays there.
    const PdfDocPoint centre = layout_.docPointAt(view_.center());
    pageSizes_ = std::move(details.sizes);
    relayout(layout_.zoom());
    if (!view_.isEmpty()) {
      const QPointF to = layout_.scrollToCentre(centre, viewSize());
      emit scrollRequested(to.x(), to.y(), false);
    }
  }
  if (details.outline && *details.outline != outline_) {
    outline_ = std::move(*details.outline);
    emit entriesChanged();
  }
}

void PdfViewerPage::relayout(double zoom) {
  layout_ = PdfPageLayout(pageSizes_, view_.width() > 0 ? view_.width() : 800, zoom);
  pages_->setLayout(layout_);
  keepRenderedPages();
  emit layoutChanged();
}

void PdfViewerPage::keepRenderedPages() {
  if (pages_->rowCount() > 0) renderer_->keepPages(pages_->first(), pages_->last(), currentPage_);
}

void PdfViewerPage::onViewChanged(qreal x, qreal y, qreal width, qreal height) {
  const QRectF old = view_;
  view_ = QRectF(x, y, width, height);
  if (status_ == Ready && width > 0 && old.width() != width) {
    // The pages follow the new width; the point at the centre of the old view comes back to the
    // centre of the new one a moment later.
    const PdfDocPoint centre = layout_.docPointAt(old.center());
    relayout(layout_.zoom());
    if (!old.isEmpty()) detached(keepCentreLater(centre, ++resizeGeneration_));
  } else if (status_ == Ready && !old.isEmpty() && old.size() != view_.size()) {
    detached(keepCentreLater(layout_.docPointAt(old.center()), ++resizeGeneration_));
  }
  if (initialJumpDue_ && status_ == Ready && old.isEmpty() && !view_.isEmpty()) goToPage(args_.initialPage, false);
  track();
  // After `track`: the band follows the page now in view, which renders first.
  setBand();
  keepRenderedPages();
  readDetailsIfDue();
}

QCoro::Task<void> PdfViewerPage::keepCentreLater(PdfDocPoint point, quint64 generation) {
  QPointer<PdfViewerPage> self(this);
  std::shared_ptr<Clock> clock = clock_;
  auto wait = clock->sleep(std::chrono::milliseconds(resizeJumpDelayMs));
  co_await std::move(wait);
  if (!self || generation != self->resizeGeneration_) co_return;
  const QPointF to = self->layout_.scrollToCentre(point, self->viewSize());
  emit self->scrollRequested(to.x(), to.y(), true);
}

void PdfViewerPage::track() {
  if (!scrolling_) {
    scrolling_ = true;
    emit scrollingChanged();
  }
  // One wait at a time follows the latest movement.
  hideAt_ = clock_->now() + std::chrono::milliseconds(hideScrollingAfterMs);
  if (!hiding_) {
    hiding_ = true;
    detached(hideScrollingLater());
  }
  if (status_ != Ready || document_->pageCount() < 1) return;
  const int page = view_.height() > 0 ? layout_.pageInView(view_.top(), view_.height()) : 0;
  const int next = page > 0 ? page : 1;
  if (next != currentPage_) {
    currentPage_ = next;
    emit currentPageChanged();
  }
}

QCoro::Task<void> PdfViewerPage::hideScrollingLater() {
  QPointer<PdfViewerPage> self(this);
  std::shared_ptr<Clock> clock = clock_;
  for (;;) {
    const auto left = self->hideAt_ - clock->now();
    if (left.count() <= 0) break;
    auto wait = clock->sleep(left);
    co_await std::move(wait);
    if (!self) co_return;
  }
  self->hiding_ = false;
  self->scrolling_ = false;
  emit self->scrollingChanged();
}

void PdfViewerPage::goToPage(int page, bool animated) {
  if (status_ != Ready) return;
  initialJumpDue_ = false;
  const QPointF to = layout_.scrollToPage(page, viewSize(), view_.x());
  emit scrollRequested(to.x(), to.y(), animated);
}

void PdfViewerPage::onClose() { nav_.pop(); }

void PdfViewerPage::onContents(bool wide) {
  if (wide)
    sidePanelOpen_ = !sidePanelOpen_;
  else
    drawerOpen_ = true;
  emit panelsChanged();
}

void PdfViewerPage::onGoTo(int entryIndex) {
  const QList<PdfContentsEntry>& list = contentsInUse();
  if (status_ == Ready && entryIndex >= 0 && entryIndex < list.size()) goToPage(list[entryIndex].page, true);
  onCloseDrawer();
}

void PdfViewerPage::onCloseDrawer() {
  if (!drawerOpen_) return;
  drawerOpen_ = false;
  emit panelsChanged();
}

void PdfViewerPage::onCollapseSidePanel() {
  if (!sidePanelOpen_) return;
  sidePanelOpen_ = false;
  emit panelsChanged();
}

void PdfViewerPage::onTheme() { setThemeMode_(isDark_() ? QStringLiteral("light") : QStringLiteral("dark")); }

void PdfViewerPage::zoomTo(double zoom) {
  if (status_ != Ready || zoom == layout_.zoom()) return;
  const PdfDocPoint centre = layout_.docPointAt(view_.center());
  relayout(zoom);
  const QPointF to = layout_.scrollToCentre(centre, viewSize());
  emit scrollRequested(to.x(), to.y(), false);
}

void PdfViewerPage::onZoomIn() { zoomTo(PdfPageLayout::zoomIn(layout_.zoom())); }
void PdfViewerPage::onZoomOut() { zoomTo(PdfPageLayout::zoomOut(layout_.zoom())); }

void PdfViewerPage::onToggleBookmark() {
  if (!args_.bookmarks || !args_.bookmarks->toggle) return;
  detached(args_.bookmarks->toggle(currentPage_, bookmarkLabel(contentsInUse(), currentPage_)));
}

void PdfViewerPage::onPageTapped(int page, qreal x, qreal y) {
  if (status_ != Ready || pageCovered(args_.previewPages, page)) return;
  const double ppp = layout_.pixelsPerPoint(page);
  if (ppp <= 0) return;
  const QList<PdfPageLink> links = linksOnPage(document_, page);
  const PdfPageLink* link = linkAt(links, QPointF(x / ppp, y / ppp));
  if (!link) return;
  if (!link->url.isEmpty()) {
    // Only what the system's opener takes (web pages over https, mail) leaves the app, and only
    // once the student agrees; a local file, a script or inline data is never offered.
    if (!platform::LinkOpener::isAllowed(link->url)) return;
    pendingLink_ = link->url.toString();
    emit pendingLinkChanged();
    return;
  }
  if (link->page < 1 || link->page > document_->pageCount()) return;
  const QRectF target = layout_.pageRect(link->page);
  const double y0 = target.top() + link->location.y() * layout_.pixelsPerPoint(link->page) - PdfPageLayout::margin;
  const QPointF to = layout_.clampScroll({view_.x(), y0}, viewSize());
  emit scrollRequested(to.x(), to.y(), false);
}

void PdfViewerPage::onLinkAnswered(bool open) {
  if (pendingLink_.isEmpty()) return;
  const QUrl url(pendingLink_);
  pendingLink_.clear();
  emit pendingLinkChanged();
  if (open) nav_.openLink(url);
}

}  // namespace velmora
