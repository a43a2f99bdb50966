// The openers the mind-map and flash-card modules register for the unit resources page: each opens
// its own route with the request as it was given, and the map picker is the picker sheet.
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/di/injection.h"
#include "app/core/router/screen_url.h"
#include "app/features/flashcards/domain/flashcards_opener.h"
#include "app/features/flashcards/presentation/open_flashcards.h"
#include "app/features/mindmap/domain/mindmap_opener.h"
#include "app/features/mindmap/presentation/open_mindmap.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"

#include <QtTest>

using namespace velmora;

class TestCheatSheetOpeners : public QObject {
  Q_OBJECT

  std::unique_ptr<AppContext> app_;
  // Stands in for the app's navigation and records pushes, their extras and opened sheets, which
  // is where the tests read what an opener did.
  test::FakePageContext pages_;

 private slots:
  // Runs once: the container built here serves all the tests below. The user folders are isolated
  // before anything is constructed that might use them, and waitFor runs the event loop until the
  // registration has finished.
  void initTestCase() {
    test::isolateUserFolders();
    app_ = std::make_unique<AppContext>();
    QCoro::waitFor(configureDependencies(*app_, appModules()));
  }
  // Clears the record before each test, since the checks read the first push or sheet and count
  // them.
  void init() { pages_ = {}; }

  void theMindmapOpenerOpensTheViewerWithTheRequest() {
    auto opener = app_->sl.get<MindmapOpener>();
    // Two lookups give the same object: the opener is registered as one shared instance.
    QCOMPARE(opener, app_->sl.get<MindmapOpener>());
    // Counted through a reference captured by the dispose hook, so a second disposal would show as
    // 2.
    int disposed = 0;
    const MindmapItem item{.id = "m1", .title = "Cells", .source = "mindmap \"Cells\"\n"};
    auto task = opener->openMindmap(
        pages_, {.item = item,
                 .bookmarks = {.markers = nullptr, .toggle = {}, .dispose = [&] { ++disposed; }},
                 .nodeId = QString("a"),
                 .notesLink = [](PageContext&, const QString& id, std::optional<int>, bool) { return id == "n1"; }});
    QVERIFY(test::settle(std::move(task)).done);
    QCOMPARE(pages_.pushed, QStringList{"/mindmap"});
    // The request travels as a shared pointer inside a QVariant. With another type stored, value()
    // would give null, so the pointer is checked before it is used.
    const auto args = pages_.pushedExtras.value(0).value<std::shared_ptr<MindmapArgs>>();
    QVERIFY(args);
    QCOMPARE(args->item, item);
    QCOMPARE(args->nodeId, std::optional<QString>("a"));
    // The callback accepts just "n1", so a true answer shows that the hook given to the opener is
    // the one that arrived.
    QVERIFY(args->notesLink(pages_, "n1", 3, true));
    // No page took the request here (the fake push completes at once): the opener disposed the hook.
    QCOMPARE(disposed, 1);
  }

  void theMapPickerIsTheSheet() {
    auto opener = app_->sl.get<MindmapOpener>();
    const QList<MindmapItem> items{{.id = "m1", .title = "One"}, {.id = "m2", .title = "Two"}};
    // The result is nested: the outer optional says the task finished, the inner one whether a map
    // was picked. Hence done is checked before the value is read.
    const auto picked = test::settle(opener->pickMindmap(pages_, items));
    QVERIFY(picked.done);
    QCOMPARE(pages_.sheets.size(), 1);
    QCOMPARE(pages_.sheets[0].content, qmlScreen("Velmora.Mindmap", "MindmapPickerSheet"));
    // The sheet closed without a tap: nothing was picked.
    QCOMPARE(*picked.value, std::optional<MindmapItem>());
  }

  void theFlashcardsOpenerOpensTheDrillWithTheRequest() {
    auto opener = app_->sl.get<FlashcardsOpener>();
    QStringList marked;
    const QList<Flashcard> cards{{.id = "f1", .front = "Q1", .back = "A1"}, {.id = "f2", .front = "Q2", .back = "A2"}};
    QVERIFY(test::settle(
                opener->openFlashcards(pages_, {.cards = cards,
                                                .onKnown = [&](const Flashcard& c) { marked << "known " + c.id; },
                                                .onRevisit = [&](const Flashcard& c) { marked << "revisit " + c.id; },
                                                .startAtId = QString("f2")}))
                .done);
    QCOMPARE(pages_.pushed, QStringList{"/flashcards"});
    const auto request = pages_.pushedExtras.value(0).value<std::shared_ptr<FlashcardsRequest>>();
    QVERIFY(request);
    QCOMPARE(request->cards, cards);
    QCOMPARE(request->startAtId, std::optional<QString>("f2"));
    // Calls the two hooks on different cards, so that hooks swapped on the way would give the
    // wrong words in the list.
    request->onKnown(cards[0]);
    request->onRevisit(cards[1]);
    QCOMPARE(marked, (QStringList{"known f1", "revisit f2"}));
  }
};

QTEST_GUILESS_MAIN(TestCheatSheetOpeners)
#include "tst_cheat_sheet_openers.moc"
