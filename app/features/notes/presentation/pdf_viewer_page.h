#pragma once

#include "app/core/media/pdf_viewer.h"
#include "app/core/utils/clock.h"
#include "app/features/notes/data/pdf_document_fetcher.h"
#include "app/features/notes/domain/pdf_page_layout.h"
#include "app/features/notes/presentation/pdf_render_cache.h"
#include "app/features/notes/presentation/pdf_visible_pages.h"

#include <QtQml/qqmlregistration.h>
#include <QBuffer>
#include <QFuture>
#include <QObject>
#include <QPdfDocument>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>
#include <QVariantList>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace velmora {

class PageContext;

// The notes viewer: one document in one scrolling column, the page in view, zoom, the contents
// (the caller's, else the document's outline) with the row of the reading position, jumps, the
// scroll thumb's topic, saved pages, links and the covers of a preview. The screen reports every
// move of its view (`onViewChanged`) and scrolls where the page asks (`scrollRequested`).
class PdfViewerPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)
  Q_PROPERTY(int pageCount READ pageCount NOTIFY statusChanged)
  Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
  Q_PROPERTY(bool drawerOpen READ drawerOpen NOTIFY panelsChanged)
  Q_PROPERTY(bool sidePanelOpen READ sidePanelOpen NOTIFY panelsChanged)
  Q_PROPERTY(bool scrolling READ scrolling NOTIFY scrollingChanged)
  // Rows of `_entries`: `title`, `page`, `level`.
  Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
  Q_PROPERTY(int currentEntry READ currentEntry NOTIFY currentEntryChanged)
  Q_PROPERTY(bool showContentsButton READ showContentsButton NOTIFY entriesChanged)
  Q_PROPERTY(bool hasBookmarks READ hasBookmarks CONSTANT)
  Q_PROPERTY(bool bookmarked READ bookmarked NOTIFY bookmarkedChanged)
  Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY layoutChanged)
  Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY layoutChanged)
  Q_PROPERTY(qreal zoom READ zoom NOTIFY layoutChanged)
  Q_PROPERTY(velmora::PdfVisiblePages* pages READ pages CONSTANT)
  Q_PROPERTY(velmora::PdfRenderCache* renderer READ renderer CONSTANT)
  Q_PROPERTY(bool secondSessional READ secondSessional CONSTANT)
  // The address (https: or mailto:) a tapped link asks to open; "" while no link dialog is up.
  Q_PROPERTY(QString pendingLink READ pendingLink NOTIFY pendingLinkChanged)

 public:
  enum Status { Loading, Ready, Failed };
  Q_ENUM(Status)

  // Its collaborators: where it moves, what downloads the document, and the clock of the
  // scrolling flag.
  struct Deps {
    PageContext& pages;
    std::shared_ptr<PdfDocumentFetcher> fetcher;
    std::shared_ptr<Clock> clock = Clock::system();
    // Sets the app's theme mode ("light" or "dark"); the theme controller by default.
    std::function<void(QString)> setThemeMode;
    // Whether the app's palette is dark; `AppColors::isDark` by default.
    std::function<bool()> isDark;
  };

  PdfViewerPage(Deps deps, PdfViewerArgs args, QObject* parent = nullptr);
  ~PdfViewerPage() override;

  static constexpr int hideScrollingAfterMs = 1400;
  static constexpr int resizeJumpDelayMs = 200;

  QString title() const { return args_.title; }
  Status status() const { return status_; }
  int pageCount() const;
  int currentPage() const { return currentPage_; }
  bool drawerOpen() const { return drawerOpen_; }
  bool sidePanelOpen() const { return sidePanelOpen_; }
  bool scrolling() const { return scrolling_; }
  QVariantList entries() const;
  int currentEntry() const;
  bool showContentsButton() const { return !args_.contents.isEmpty() || !outline_.isEmpty(); }
  bool hasBookmarks() const { return args_.bookmarks.has_value(); }
  bool bookmarked() const;
  qreal contentWidth() const { return layout_.contentSize().width(); }
  qreal contentHeight() const { return layout_.contentSize().height(); }
  qreal zoom() const { return layout_.zoom(); }
  PdfVisiblePages* pages() const { return pages_; }
  PdfRenderCache* renderer() const { return renderer_; }
  bool secondSessional() const;
  QString pendingLink() const { return pendingLink_; }

  // The contents in use: the caller's when given, else the document's outline.
  const QList<PdfContentsEntry>& contentsInUse() const;
  const PdfPageLayout& layout() const { return layout_; }
  QPdfDocument* document() const { return document_; }

  // The scroll thumb's tag for a page ("" for none).
  Q_INVOKABLE QString topicAt(int page) const;
  // The page at a height of the column (0 without pages).
  Q_INVOKABLE int pageAtY(qreal y) const { return layout_.pageAtY(y); }

  // The screen's view moved or changed size: `x`, `y` its scroll position in the column, `width`,
  // `height` its size.
  Q_INVOKABLE void onViewChanged(qreal x, qreal y, qreal width, qreal height);

  Q_INVOKABLE void onClose();
  // The bar's contents button: flips the docked panel on a wide window, opens the drawer on a
  // narrow one.
  Q_INVOKABLE void onContents(bool wide);
  // A contents row: jumps to its page once the document is ready; closes the drawer in any case.
  Q_INVOKABLE void onGoTo(int entryIndex);
  Q_INVOKABLE void onCloseDrawer();
  Q_INVOKABLE void onCollapseSidePanel();
  Q_INVOKABLE void onTheme();
  Q_INVOKABLE void onZoomIn();
  Q_INVOKABLE void onZoomOut();
  Q_INVOKABLE void onToggleBookmark();
  // A tap on a page at a point of the page item (in its own pixels): follows the link there, if
  // any. Covered pages take no taps.
  Q_INVOKABLE void onPageTapped(int page, qreal x, qreal y);
  // The link dialog ended: with `open`, the address goes to the system's handler.
  Q_INVOKABLE void onLinkAnswered(bool open);
  // A page is on screen (its render drawn at its size).
  Q_INVOKABLE void onPageDrawn();

  // Goes to a 1-based page; at once, or animated over 200 ms.
  void goToPage(int page, bool animated);

 signals:
  void statusChanged();
  void currentPageChanged();
  void panelsChanged();
  void scrollingChanged();
  void entriesChanged();
  void currentEntryChanged();
  void bookmarkedChanged();
  void layoutChanged();
  void pendingLinkChanged();
  // Where the view should scroll to (its top left in the column).
  void scrollRequested(qreal x, qreal y, bool animated);

 private:
  QCoro::Task<void> load();
  QCoro::Task<void> hideScrollingLater();
  QCoro::Task<void> keepCentreLater(PdfDocPoint point, quint64 generation);
  void fail(const QString& reason);
  void onDocumentStatus(QPdfDocument::Status status);
  // What is read of a document off the GUI thread once it opens, and taken in once its first
  // page shows: every page's size (none when all were read at once) and the outline (none when
  // the caller's contents stand). The read stops early when `stop` is raised.
  struct Details {
    QList<QSizeF> sizes;
    std::optional<QList<PdfContentsEntry>> outline;
  };
  static Details readDetails(QPdfDocument* document, int sizes, bool outline, const std::atomic_bool& stop);

  void onReady();
  // Whether the first page is yet to show in a known view (it is uncovered and the document has
  // pages): until then only the pages in view have items, and the details wait.
  bool awaitingFirstPage() const;
  // Starts the details' read when it is still to be done and no first page is awaited.
  void readDetailsIfDue();
  // The band of pages with items: the view and a view's height above and below it (the view
  // alone while the first page is awaited).
  void setBand();
  void onDetails(Details details);
  void applyDetails(Details details);
  void track();
  void relayout(double zoom);
  // Tells the renderer which pages have items, so renders of pages scrolled past are dropped.
  void keepRenderedPages();
  void zoomTo(double zoom);
  QSizeF viewSize() const { return view_.size(); }

  PageContext& nav_;
  std::shared_ptr<PdfDocumentFetcher> fetcher_;
  std::shared_ptr<Clock> clock_;
  std::function<void(QString)> setThemeMode_;
  std::function<bool()> isDark_;
  PdfViewerArgs args_;

  QPdfDocument* document_;
  QBuffer* bytes_;
  PdfRenderCache* renderer_;
  PdfVisiblePages* pages_;
  PdfPageLayout layout_;
  QList<QSizeF> pageSizes_;
  QThreadPool reader_;  // reads the details beside the page renders
  QFuture<Details> details_;
  std::shared_ptr<std::atomic_bool> stopReading_ = std::make_shared<std::atomic_bool>(false);  // the viewer goes
  std::optional<Details> waitingDetails_;  // read before the first page showed
  bool detailsDue_ = false;                // the details' read is still to start
  bool firstPageDrawn_ = false;

  Status status_ = Loading;
  int currentPage_ = 1;
  bool drawerOpen_ = false;
  bool sidePanelOpen_ = true;
  bool scrolling_ = false;
  QList<PdfContentsEntry> outline_;
  QString pendingLink_;

  QRectF view_;  // scroll position and size of the screen's view; empty before its first layout
  bool initialJumpDue_ = false;
  std::chrono::microseconds hideAt_{0};
  bool hiding_ = false;
  quint64 resizeGeneration_ = 0;
};

}  // namespace velmora
