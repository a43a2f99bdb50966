// The notes viewer's page over a generated document served on 127.0.0.1: opening (at page 1 or
// at the page asked for), the contents (the caller's, else the outline), page tracking and the
// scrolling flag on a fake clock, jumps, zoom, panels, the theme switch, bookmarks through a hook,
// links (web addresses only after "Open", places in the document at once, nothing on covered
// pages), the failure view with its one log line, and the centre kept through a resize.
#include "app/core/security/address_rule.h"
#include "app/core/utils/value_notifier.h"
#include "app/features/notes/presentation/pdf_viewer_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/pdf_fixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;
using test::FakeHttpServer;

namespace tst_pdf_viewer_page {

namespace {

QtMessageHandler previousHandler = nullptr;
QStringList* debugLines = nullptr;
void recordDebug(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg && debugLines) *debugLines << message;
  previousHandler(type, context, message);
}

// A hook over a set of saved pages, recording what the viewer asks of it.
struct RecordingHook {
  std::shared_ptr<ValueNotifier<QSet<int>>> markers = std::make_shared<ValueNotifier<QSet<int>>>();
  QList<std::pair<int, QString>> toggled;
  int disposed = 0;
  PdfBookmarkHook hook() {
    return {markers,
            [this](int page, QString label) -> QCoro::Task<void> {
              toggled << std::pair(page, label);
              co_return;
            },
            [this] { ++disposed; }};
  }
};

}  // namespace

class TestPdfViewerPage : public QObject {
  Q_OBJECT

  std::unique_ptr<FakeHttpServer> server_;
  test::FakePageContext nav_;
  std::shared_ptr<test::FakeClock> clock_;
  QStringList themeModes_;
  bool dark_ = false;

  // 20 pages, an outline of two chapters with a section, a web link and an in-document link on
  // page 1.
  static QByteArray document() {
    test::PdfFixture f;
    f.pages = 20;
    f.outline = {{"Stacks", 1, {{"Push and pop", 3, {}}}}, {"Queues", 10, {}}};
    f.links = {{1, QRectF(100, 200, 200, 40), "https://example.org/more?x=1", 0},
               {1, QRectF(100, 300, 200, 40), "", 12}};
    return test::makePdf(f);
  }

  std::unique_ptr<PdfViewerPage> open(PdfViewerArgs args, qint64 maxBytes = PdfDocumentFetcher::kDefaultMaxBytes) {
    if (args.url.isEmpty()) args.url = server_->origin() + "/notes.pdf?sig=SECRET";
    return std::make_unique<PdfViewerPage>(
        PdfViewerPage::Deps{.pages = nav_,
                            .fetcher = std::make_shared<PdfDocumentFetcher>(nullptr, maxBytes),
                            .clock = clock_,
                            .setThemeMode = [this](QString mode) { themeModes_ << mode; },
                            .isDark = [this] { return dark_; }},
        std::move(args));
  }
  static bool ready(PdfViewerPage& page) {
    return QTest::qWaitFor([&] { return page.status() != PdfViewerPage::Loading; }, 10000) &&
           page.status() == PdfViewerPage::Ready;
  }

 private slots:
  void init() {
    server_ = std::make_unique<FakeHttpServer>();
    // The documents' origin, as the website origin serves them in a run.
    AddressRule::setCurrent(AddressRule({server_->origin()}));
    server_->on("GET", "/notes.pdf", FakeHttpServer::Response::raw(200, document(), "application/pdf"));
    nav_ = {};
    clock_ = std::make_shared<test::FakeClock>();
    themeModes_.clear();
    dark_ = false;
  }

  void opensWithTheOutlineAndNoAppHeaders() {
    auto page = open({.title = "Unit 1 notes"});
    QCOMPARE(page->status(), PdfViewerPage::Loading);
    QCOMPARE(page->pageCount(), 0);
    QVERIFY(!page->showContentsButton());
    QVERIFY(ready(*page));
    QCOMPARE(page->pageCount(), 20);
    QCOMPARE(page->currentPage(), 1);
    // The outline arrives after the document.
    QTRY_VERIFY(page->showContentsButton());
    const QList<PdfContentsEntry> outline = {{"Stacks", 1, 0}, {"Push and pop", 3, 1}, {"Queues", 10, 0}};
    QCOMPARE(page->contentsInUse(), outline);
    QCOMPARE(page->currentEntry(), 0);
    // The document was asked for plainly: no identity, no device headers.
    const auto request = server_->lastRequest();
    QCOMPARE(request.target, QByteArray("/notes.pdf?sig=SECRET"));
    QVERIFY(!request.hasHeader("authorization"));
    QVERIFY(!request.hasHeader("x-device-id"));
    QVERIFY(!request.hasHeader("x-platform"));
  }

  void callersContentsWinAndTheOutlineIsNeverRead() {
    const QList<PdfContentsEntry> given = {{"Given", 2, 0}};
    auto page = open({.title = "n", .contents = given});
    QVERIFY(page->showContentsButton());
    QVERIFY(ready(*page));
    QSignalSpy entries(page.get(), &PdfViewerPage::entriesChanged);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(entries.count(), 0);
    QCOMPARE(page->contentsInUse(), given);
  }

  // A long document shows its first page before the rest is read: every page takes the first
  // one's size and only the pages in view have items; once that page is on screen the pages
  // around the view get theirs, the true sizes and the outline arrive, and the page at the centre
  // of the view stays there.
  void theRestIsReadOnceTheFirstPageShows() {
    test::PdfFixture f;
    f.pages = 12;
    f.sizes = {{5, QSizeF(842, 595)}, {9, QSizeF(595, 1200)}};
    f.outline = {{"Trees", 1, {}}, {"Graphs", 9, {}}};
    server_->on("GET", "/mixed.pdf", FakeHttpServer::Response::raw(200, test::makePdf(f), "application/pdf"));
    auto page = open({.title = "n", .url = server_->origin() + "/mixed.pdf"});
    QSignalSpy entries(page.get(), &PdfViewerPage::entriesChanged);
    QSignalSpy layouts(page.get(), &PdfViewerPage::layoutChanged);
    QSignalSpy scroll(page.get(), &PdfViewerPage::scrollRequested);
    page->onViewChanged(0, 0, 616, 700);
    QVERIFY(ready(*page));
    const PdfPageLayout first = page->layout();
    QCOMPARE(first.pageRect(9).size(), first.pageRect(1).size());
    QCOMPARE(page->pages()->first(), 1);
    QCOMPARE(page->pages()->last(), 1);
    // Nothing more before the first page shows, however long that takes.
    QTest::qWait(150);
    QCOMPARE(entries.count(), 0);
    QCOMPARE(page->layout().pageRect(9).size(), first.pageRect(1).size());
    // The student has scrolled to page 7 meanwhile: its items follow the view.
    page->onViewChanged(0, first.pageRect(7).top() + 100, 616, 700);
    QCOMPARE(page->pages()->first(), 7);
    QCOMPARE(page->pages()->last(), 7);
    const PdfDocPoint centre = page->layout().docPointAt(QPointF(308, first.pageRect(7).top() + 450));
    layouts.clear();
    page->onPageDrawn();
    QCOMPARE(page->pages()->first(), 6);
    QCOMPARE(page->pages()->last(), 8);
    QTRY_COMPARE(entries.count(), 1);
    QCOMPARE(page->contentsInUse(), (QList<PdfContentsEntry>{{"Trees", 1, 0}, {"Graphs", 9, 0}}));
    QCOMPARE(layouts.count(), 1);
    const PdfPageLayout& now = page->layout();
    QVERIFY(now.pageRect(5).width() > now.pageRect(5).height());
    QVERIFY(now.pageRect(9).height() > now.pageRect(1).height() * 1.3);
    QCOMPARE(scroll.count(), 1);
    const QPointF to(scroll[0][0].toDouble(), scroll[0][1].toDouble());
    QCOMPARE(scroll[0][2].toBool(), false);
    QCOMPARE(now.docPointAt(to + QPointF(308, 350)).page, centre.page);

    // Pages of one size: the first layout stands, nothing moves.
    auto same = open({.title = "n"});
    QSignalSpy sameLayouts(same.get(), &PdfViewerPage::layoutChanged);
    QSignalSpy sameScroll(same.get(), &PdfViewerPage::scrollRequested);
    same->onViewChanged(0, 0, 616, 700);
    QVERIFY(ready(*same));
    const int before = int(sameLayouts.count());
    same->onPageDrawn();
    QTRY_VERIFY(same->showContentsButton());
    QCOMPARE(sameLayouts.count(), before);
    QCOMPARE(sameScroll.count(), 0);
  }

  void initialPageJumpsAtOnceWhenTheViewIsKnown() {
    for (int initial : {0, 1, 5}) {
      auto page = open({.title = "n", .initialPage = initial});
      QSignalSpy scroll(page.get(), &PdfViewerPage::scrollRequested);
      page->onViewChanged(0, 0, 616, 700);
      QVERIFY(ready(*page));
      if (initial <= 1) {
        QCOMPARE(scroll.count(), 0);
        continue;
      }
      QCOMPARE(scroll.count(), 1);
      QCOMPARE(scroll[0][2].toBool(), false);  // not animated
      const double y = scroll[0][1].toDouble();
      QCOMPARE(y, page->layout().pageRect(5).top() - 8);
      page->onViewChanged(0, y, 616, 700);
      QCOMPARE(page->currentPage(), 5);
    }
    // The view's size may come after the document: the jump waits for it.
    auto late = open({.title = "n", .initialPage = 4});
    QVERIFY(ready(*late));
    QSignalSpy scroll(late.get(), &PdfViewerPage::scrollRequested);
    late->onViewChanged(0, 0, 616, 700);
    QCOMPARE(scroll.count(), 1);
    QCOMPARE(scroll[0][1].toDouble(), late->layout().pageRect(4).top() - 8);
  }

  void tracksThePageAndTheScrollingFlag() {
    auto page = open({.title = "n"});
    page->onViewChanged(0, 0, 616, 700);
    QVERIFY(ready(*page));
    page->onPageDrawn();
    QVERIFY(page->scrolling());
    const double third = page->layout().pageRect(3).top();
    page->onViewChanged(0, third - 100, 616, 700);
    QCOMPARE(page->currentPage(), 3);
    QTRY_COMPARE(page->currentEntry(), 1);
    clock_->advance(1000ms);
    QVERIFY(page->scrolling());
    // Another move restarts the 1400 ms.
    page->onViewChanged(0, third, 616, 700);
    clock_->advance(1000ms);
    QVERIFY(page->scrolling());
    clock_->advance(400ms);
    QVERIFY(!page->scrolling());
    QCOMPARE(page->topicAt(3), QString("Topic 1: Push and pop"));
    QCOMPARE(page->topicAt(12), QString("Topic 2: Queues"));
  }

  void jumpsZoomAndPanels() {
    auto page = open({.title = "n"});
    QSignalSpy scroll(page.get(), &PdfViewerPage::scrollRequested);
    // Before the document is ready a jump only closes the drawer, zoom does nothing.
    page->onContents(false);
    QVERIFY(page->drawerOpen());
    page->onGoTo(0);
    QVERIFY(!page->drawerOpen());
    page->onZoomIn();
    QCOMPARE(scroll.count(), 0);

    page->onViewChanged(0, 0, 616, 700);
    QVERIFY(ready(*page));
    page->onPageDrawn();
    QTRY_VERIFY(page->showContentsButton());
    page->onGoTo(2);
    QCOMPARE(scroll.count(), 1);
    QCOMPARE(scroll[0][1].toDouble(), page->layout().pageRect(10).top() - 8);
    QCOMPARE(scroll[0][2].toBool(), true);

    const double before = page->contentHeight();
    page->onZoomIn();
    QCOMPARE(page->zoom(), 1.25);
    QVERIFY(page->contentHeight() > before * 1.2);
    page->onZoomOut();
    page->onZoomOut();
    QCOMPARE(page->zoom(), 0.75);

    // Wide: the docked panel flips; the drawer's flag is its own.
    QVERIFY(page->sidePanelOpen());
    page->onContents(true);
    QVERIFY(!page->sidePanelOpen());
    page->onContents(true);
    page->onCollapseSidePanel();
    QVERIFY(!page->sidePanelOpen());
    QVERIFY(!page->drawerOpen());

    dark_ = true;
    page->onTheme();
    dark_ = false;
    page->onTheme();
    QCOMPARE(themeModes_, (QStringList{"light", "dark"}));
    page->onClose();
    QCOMPARE(nav_.popped.size(), 1);
  }

  void bookmarksThroughTheHook() {
    RecordingHook hook;
    {
      auto page = open({.title = "n", .bookmarks = hook.hook()});
      QVERIFY(page->hasBookmarks());
      page->onViewChanged(0, 0, 616, 700);
      QVERIFY(ready(*page));
      page->onPageDrawn();
      QTRY_VERIFY(page->showContentsButton());
      page->onViewChanged(0, page->layout().pageRect(7).top(), 616, 700);
      QCOMPARE(page->currentPage(), 7);
      QVERIFY(!page->bookmarked());
      page->onToggleBookmark();
      QCOMPARE(hook.toggled, (QList<std::pair<int, QString>>{{7, "Push and pop (page 7)"}}));
      QSignalSpy changed(page.get(), &PdfViewerPage::bookmarkedChanged);
      hook.markers->setValue({7});
      QCOMPARE(changed.count(), 1);
      QVERIFY(page->bookmarked());
      hook.markers->setValue({});
      QVERIFY(!page->bookmarked());
      QCOMPARE(hook.disposed, 0);
    }
    // The viewer going disposes of its hook, once.
    QCOMPARE(hook.disposed, 1);

    // Without a hook the button does nothing.
    auto bare = open({.title = "n"});
    QVERIFY(!bare->hasBookmarks());
    bare->onToggleBookmark();
  }

  void linksAskFirstOrJumpAndCoversBlockThem() {
    auto page = open({.title = "n", .previewPages = 0});
    page->onViewChanged(0, 0, 616, 700);
    QVERIFY(ready(*page));
    const double k = page->layout().pixelsPerPoint(1);
    QSignalSpy scroll(page.get(), &PdfViewerPage::scrollRequested);
    // Every page covered: the links under the cover cannot be reached.
    page->onPageTapped(1, 150 * k, 220 * k);
    QVERIFY(page->pendingLink().isEmpty());

    auto open2 = open({.title = "n"});
    open2->onViewChanged(0, 0, 616, 700);
    QVERIFY(ready(*open2));
    QSignalSpy scroll2(open2.get(), &PdfViewerPage::scrollRequested);
    open2->onPageTapped(1, 150 * k, 220 * k);
    QCOMPARE(open2->pendingLink(), QString("https://example.org/more?x=1"));
    QVERIFY(nav_.links.isEmpty());
    open2->onLinkAnswered(false);
    QVERIFY(open2->pendingLink().isEmpty());
    QVERIFY(nav_.links.isEmpty());
    open2->onPageTapped(1, 150 * k, 220 * k);
    open2->onLinkAnswered(true);
    QCOMPARE(nav_.links, (QList<QUrl>{QUrl("https://example.org/more?x=1")}));

    // A place in the document: at once, no dialog.
    open2->onPageTapped(1, 150 * k, 320 * k);
    QVERIFY(open2->pendingLink().isEmpty());
    QCOMPARE(scroll2.count(), 1);
    QCOMPARE(scroll2[0][2].toBool(), false);
    QCOMPARE(open2->layout().pageAtY(scroll2[0][1].toDouble() + 8), 12);
    // Nothing there: nothing happens.
    open2->onPageTapped(1, 5, 5);
    QCOMPARE(scroll2.count(), 1);
    QVERIFY(open2->pendingLink().isEmpty());
  }

  // A link leaves the app, after the dialog, only where the system's opener takes it: web pages
  // over https and mail; local files, scripts, inline data and plain http never reach the dialog.
  void onlyLinksTheSystemOpensAreOffered() {
    const QList<std::pair<QString, bool>> cases{
        {"https://example.org/a", true}, {"mailto:tutor@example.org?subject=Notes", true},
        {"http://example.org/a", false}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},  {"data:text/html,hi", false},
        {"tel:+911234567890", false}};
    test::PdfFixture f;
    f.pages = 2;
    for (int i = 0; i < cases.size(); ++i)
      f.links << test::PdfFixtureLink{1, QRectF(100, 100 + 60 * i, 200, 40), cases[i].first, 0};
    server_->on("GET", "/schemes.pdf", FakeHttpServer::Response::raw(200, test::makePdf(f), "application/pdf"));
    auto page = open({.title = "n", .url = server_->origin() + "/schemes.pdf"});
    page->onViewChanged(0, 0, 616, 700);
    QVERIFY(ready(*page));
    const double k = page->layout().pixelsPerPoint(1);
    for (int i = 0; i < cases.size(); ++i) {
      const auto& [uri, offered] = cases[i];
      nav_.links.clear();
      page->onPageTapped(1, 200 * k, (120 + 60 * i) * k);
      QCOMPARE(page->pendingLink(), offered ? uri : QString());
      page->onLinkAnswered(true);
      QCOMPARE(nav_.links, offered ? QList<QUrl>{QUrl(uri)} : QList<QUrl>{});
    }
  }

  void resizeKeepsTheCentreAfterAMoment() {
    auto page = open({.title = "n"});
    page->onViewChanged(0, 0, 1000, 700);
    QVERIFY(ready(*page));
    page->onViewChanged(0, 9000, 1000, 700);
    const PdfDocPoint centre = page->layout().docPointAt(QPointF(500, 9350));
    QSignalSpy scroll(page.get(), &PdfViewerPage::scrollRequested);
    page->onViewChanged(0, 9000, 480, 600);
    QCOMPARE(scroll.count(), 0);
    clock_->advance(200ms);
    QCOMPARE(scroll.count(), 1);
    QCOMPARE(scroll[0][2].toBool(), true);
    const QPointF to(scroll[0][0].toDouble(), scroll[0][1].toDouble());
    const PdfDocPoint back = page->layout().docPointAt(to + QPointF(240, 300));
    QCOMPARE(back.page, centre.page);
    QVERIFY(std::abs(back.at.y() - centre.at.y()) < 0.5);
  }

  void failureShowsOnceAndLogsNoSecret() {
    QStringList lines;
    debugLines = &lines;
    previousHandler = qInstallMessageHandler(recordDebug);
    server_->on("GET", "/missing.pdf", FakeHttpServer::Response::raw(404, "no", "text/plain"));
    auto missing = open({.title = "n", .url = server_->origin() + "/missing.pdf?sig=SECRET#frag"});
    QTRY_COMPARE(missing->status(), PdfViewerPage::Failed);
    server_->on("GET", "/junk.pdf", FakeHttpServer::Response::raw(200, "not a pdf at all", "application/pdf"));
    auto junk = open({.title = "n", .url = server_->origin() + "/junk.pdf?sig=SECRET"});
    QTRY_COMPARE(junk->status(), PdfViewerPage::Failed);
    auto local = open({.title = "n", .url = "file:///etc/passwd"});
    QTRY_COMPARE(local->status(), PdfViewerPage::Failed);
    qInstallMessageHandler(previousHandler);
    debugLines = nullptr;

    const QStringList failures = lines.filter("PDF open failed: ");
    QCOMPARE(failures.size(), 3);
    for (const QString& line : failures) {
      QVERIFY2(line.startsWith("PDF open failed: "), qPrintable(line));
      QVERIFY2(!line.contains("SECRET") && !line.contains("frag"), qPrintable(line));
    }
    QCOMPARE(server_->count("/missing.pdf") + server_->count("/junk.pdf"), 2);
    QCOMPARE(missing->pageCount(), 0);
  }

  // A body over the configured limit is not read to its end and fails; one at the limit opens.
  void documentOverTheLimitFails() {
    const QByteArray big = document() + QByteArray(64 * 1024, ' ');
    auto response = FakeHttpServer::Response::raw(200, big, "application/pdf");
    response.bodyPieces = 8;
    response.bodyDelay = std::chrono::milliseconds(20);
    server_->on("GET", "/big.pdf", response);
    auto small = open({.title = "n", .url = server_->origin() + "/big.pdf"}, 16 * 1024);
    QTRY_COMPARE(small->status(), PdfViewerPage::Failed);
    QCOMPARE(small->pageCount(), 0);
    auto roomy = open({.title = "n", .url = server_->origin() + "/big.pdf"}, big.size());
    QVERIFY(ready(*roomy));
  }
};

QTEST_MAIN(TestPdfViewerPage)

}  // namespace tst_pdf_viewer_page

#include "tst_pdf_viewer_page.moc"
