// The mind-map route's page without QML: the canvas or the error screen, the detail dialog (its
// sections, the bookmark toggle following the hook, the way to the notes), focus on arrival, and
// the hook disposed exactly once however the route ends.
#include "app/core/media/remote_pictures.h"
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "app/features/mindmap/presentation/open_mindmap.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace tst_mindmap_page {

namespace {

// Tests address nodes by their position here: 0 is root without a detail, 1 is "a" with every
// detail field, 2 is "b" with notes only. A node inserted before these shifts the indices passed
// to tapNode().
const QString kMap = QStringLiteral(
    "mindmap \"Cells\"\n"
    "hint \"Tap a node\"\n"
    "node root \"Cell\" at 500,350 fixed\n"
    "node a \"Nucleus\" at 200,200\n"
    "node b \"Membrane\" at 800,200\n"
    "detail a definition \"Holds the DNA.\" example \"A yolk\" diagram \"https://pics.test/n.png\" notes n1 page 4\n"
    "detail b notes missing\n"
    "link root -> a\n");

// A hook whose markers the test moves, recording toggles and disposals.
struct HookProbe {
  // Shared with each hook made below, so a setValue() here reaches a page that is already open.
  std::shared_ptr<ValueNotifier<QSet<QString>>> markers = std::make_shared<ValueNotifier<QSet<QString>>>();
  QStringList toggled;
  int disposed = 0;

  // The closures hold `this`: the probe must stay in place and outlive the page that took the
  // hook. A toggle is only recorded and leaves the markers alone, so a test decides when they
  // change.
  MindmapBookmarkHook hook() {
    return {markers,
            [this](QString id, QString label) -> QCoro::Task<void> {
              toggled << id + "|" + label;
              co_return;
            },
            [this] { ++disposed; }};
  }
};

// Answers the notes callback for the notes "n1" only, recording every call.
struct NotesProbe {
  QStringList calls;
  // The answer depends on the id alone, so a dry run and a real call agree. For "n1", page 4 and a
  // dry run the record is "n1 4 dry"; without a page the middle part is "-".
  MindmapNotesLink callback() {
    return [this](PageContext&, const QString& id, std::optional<int> page, bool dryRun) {
      calls << QString("%1 %2 %3").arg(id, page ? QString::number(*page) : "-", dryRun ? "dry" : "open");
      return id == "n1";
    };
  }
};

}  // namespace

class TestMindmapPage : public QObject {
  Q_OBJECT

  test::FakePageContext pages_;
  std::shared_ptr<test::FakeClock> clock_;
  HookProbe hook_;
  NotesProbe notes_;

  // The item's title differs from the map's own "Cells", so a test can tell which of them the page
  // shows. Every page opened within one test shares the same probes and clock.
  std::unique_ptr<MindmapPage> open(const QString& source, std::optional<QString> nodeId = std::nullopt) {
    auto args = std::make_shared<MindmapArgs>();
    args->item = {.id = "m1", .title = "Cells (unit list)", .source = source};
    args->bookmarks = hook_.hook();
    args->nodeId = std::move(nodeId);
    args->notesLink = notes_.callback();
    return std::make_unique<MindmapPage>(pages_, args, clock_);
  }

 private slots:
  // Qt Test calls this before each test function and again before each data row, so counts and
  // recorded calls start empty every time.
  void init() {
    pages_ = {};
    clock_ = std::make_shared<test::FakeClock>();
    hook_ = {};
    notes_ = {};
  }

  void aFaultyMapShowsTheErrorWithItsLineAndDisposesTheHookOnClose() {
    auto page = open("mindmap \"Cells\"\nnode a \"A\" at 1,1\nnode a \"B\" at 2,2\n");
    QCOMPARE(page->look(), MindmapPage::Error);
    QCOMPARE(page->title(), QString("Cells (unit list)"));
    QCOMPARE(page->errorMessage(), QString("line 3: the node id \"a\" is used twice"));
    QVERIFY(!page->screenState());
    page->onClose();
    // Closing only asks for the pop; the hook is still alive at this point and is released when
    // the page object is destroyed.
    QCOMPARE(pages_.popped.size(), 1);
    QCOMPARE(hook_.disposed, 0);
    page.reset();
    QCOMPARE(hook_.disposed, 1);
  }

  void theDetailDialogShowsTheNodeAndFollowsTheBookmarks() {
    auto page = open(kMap);
    QCOMPARE(page->look(), MindmapPage::Canvas);
    QCOMPARE(page->title(), QString("Cells"));
    QCOMPARE(page->hint(), QString("Tap a node"));
    QSignalSpy saved(page.get(), &MindmapPage::savedChanged);

    page->screenState()->tapNode(1);
    QVERIFY(page->detailOpen());
    QCOMPARE(page->detailTitle(), QString("Nucleus"));
    const QVariantMap detail = page->detail();
    QCOMPARE(detail.value("definition").toString(), QString("Holds the DNA."));
    QCOMPARE(detail.value("example").toString(), QString("A yolk"));
    // Compared with what RemotePictures makes of the address, not with the plain address written
    // in the map.
    QCOMPARE(detail.value("diagram").toUrl(), RemotePictures::url(QUrl("https://pics.test/n.png")));
    QCOMPARE(page->notesPage(), 4);
    QVERIFY(page->canGoToNotes());
    // One dry run in all, after the dialog has opened and canGoToNotes() has been read.
    QCOMPARE(notes_.calls, QStringList{"n1 4 dry"});

    // The toggle goes through the hook; the glyph follows the hook's markers, not the tap.
    QVERIFY(!page->detailSaved());
    page->onToggleSave();
    QCOMPARE(hook_.toggled, QStringList{"a|Nucleus"});
    QVERIFY(!page->detailSaved());
    // Drops what the tap and the toggle may have emitted, so the count of 1 below belongs to the
    // marker change alone.
    saved.clear();
    hook_.markers->setValue({"a"});
    QCOMPARE(saved.size(), 1);
    QVERIFY(page->detailSaved());

    // The notes: the dialog closes first, then the notes open at the node's page.
    page->onGoToNotes();
    QVERIFY(!page->detailOpen());
    QCOMPARE(notes_.calls, (QStringList{"n1 4 dry", "n1 4 open"}));
  }

  // An empty `dryRun` means the callback must not be called at all; otherwise it is the one record
  // expected. Node 2 has notes but no page, hence "missing - dry".
  void nodesWithoutDetailOrWithNotesTheUnitLacksOfferNoNotes_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("dryRun");
    QTest::newRow("no detail") << 0 << "";
    QTest::newRow("notes the unit lacks") << 2 << "missing - dry";
  }
  void nodesWithoutDetailOrWithNotesTheUnitLacksOfferNoNotes() {
    QFETCH(int, node);
    QFETCH(QString, dryRun);
    auto page = open(kMap);
    page->screenState()->tapNode(node);
    QVERIFY(page->detailOpen());
    // Also holds for node 2: its detail has notes only, and notes are not a section of this map.
    QVERIFY(page->detail().isEmpty());
    QVERIFY(!page->canGoToNotes());
    QCOMPARE(page->notesPage(), 0);
    QCOMPARE(notes_.calls, dryRun.isEmpty() ? QStringList{} : QStringList{dryRun});
    page->onGoToNotes();
    // The count stays as it was, so no "open" call followed the dry run.
    QCOMPARE(notes_.calls.size(), dryRun.isEmpty() ? 0 : 1);
    page->onCloseDetail();
    QVERIFY(!page->detailOpen());
  }

  void aNodeAskedForOpensAfterTheFirstFrame_data() {
    QTest::addColumn<QString>("nodeId");
    QTest::addColumn<bool>("opens");
    QTest::newRow("known") << "b" << true;
    QTest::newRow("unknown") << "zz" << false;
  }
  void aNodeAskedForOpensAfterTheFirstFrame() {
    QFETCH(QString, nodeId);
    QFETCH(bool, opens);
    auto page = open(kMap, nodeId);
    // Lays the map out first; the asked-for node must not open the dialog until
    // focusAfterFirstFrame() runs.
    QVERIFY(page->screenState()->layout(QSizeF(1000, 700)));
    QVERIFY(!page->detailOpen());
    page->screenState()->focusAfterFirstFrame();
    QCOMPARE(page->detailOpen(), opens);
    if (opens) QCOMPARE(page->detailTitle(), QString("Membrane"));
    // A found node is zoomed to 1.3; with an unknown id the scale at this view size is 0.96.
    QCOMPARE(page->screenState()->transform().scale, opens ? 1.3 : 0.96);
  }

  void theHintFadesAndGoesOnTheClock() {
    auto page = open(kMap);
    QSignalSpy hint(page.get(), &MindmapPage::hintChanged);
    QVERIFY(page->hintShown() && page->hintVisible());
    // Two stages, each with its own signal: at 2500 ms the hint turns invisible but is still
    // shown, and at 2950 ms it is gone.
    clock_->advance(std::chrono::milliseconds(2500));
    QVERIFY(page->hintShown() && !page->hintVisible());
    clock_->advance(std::chrono::milliseconds(450));
    QVERIFY(!page->hintShown());
    QCOMPARE(hint.size(), 2);
    // Closed before its time, the hint changes nothing more.
    auto early = open(kMap);
    // Destroys the page with both stages pending; the clock then runs past them and must not reach
    // the dead page.
    early.reset();
    clock_->advance(std::chrono::seconds(5));
  }

  void openMindmapPushesTheRouteAndDisposesTheHookOnce() {
    {
      // No page took the arguments (the fake completes the push at once): the opener disposes.
      auto task = openMindmap(pages_, {.item = {.id = "m1", .title = "T", .source = kMap},
                                       .bookmarks = hook_.hook(),
                                       .nodeId = QString("a"),
                                       .notesLink = notes_.callback()});
      test::settle(std::move(task));
      QCOMPARE(pages_.pushed, QStringList{"/mindmap"});
      QCOMPARE(hook_.disposed, 1);
      // The value comes back null if the extras hold another type, which the next check catches.
      auto args = pages_.pushedExtras.value(0).value<std::shared_ptr<MindmapArgs>>();
      QVERIFY(args);
      QCOMPARE(args->nodeId, std::optional<QString>("a"));
      // A page made from those arguments afterwards does not dispose again.
      MindmapPage late(pages_, args, clock_);
    }
    // Checked outside the block, once the destructor of `late` has run too.
    QCOMPARE(hook_.disposed, 1);
  }
};

QTEST_GUILESS_MAIN(TestMindmapPage)

}  // namespace tst_mindmap_page

#include "tst_mindmap_page.moc"
