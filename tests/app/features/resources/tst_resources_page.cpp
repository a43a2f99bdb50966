// The unit page over a real state holder with fake use cases, the shared bookmarks over a fake
// store, fake viewers and a recording page context: the route's tab and target, each opener with
// its session and reports, the saves, and what the page shows of the quiz.
#include "app/core/rewards/mudra_reward.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/features/resources/presentation/resources_page.h"
#include "tests/fakes/fake_bookmarks_repository.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_unit_resources.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace tst_resources_page {

// A test sets the answers its fakes give, builds the page with page(), then calls the page's
// handlers and reads back what reached the viewers, the reports, the store and the snacks. The
// fakes outlive a page within one test, so a second page adds to the same lists: counts and
// indexes such as pdfs[1] run on across the blocks, and the order of the blocks matters.
class TestResourcesPage : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetUnitResources> get_;
  std::shared_ptr<test::FakeReportActivity> report_;
  std::shared_ptr<test::FakeSubmitQuiz> submit_;
  std::shared_ptr<test::FakeGetQuiz> quiz_;
  // The time a viewer stays open is measured on this clock, so a test advances it between opening
  // and closing.
  std::shared_ptr<test::FakeClock> clock_;
  std::shared_ptr<test::FakeBookmarksRepository> store_;
  std::shared_ptr<BookmarksCubit> bookmarks_;
  // One fake serves as all four viewers. Its request lists keep their entries after closeAll().
  std::shared_ptr<test::FakeViewers> viewers_;
  // The cubit gets this as a raw pointer, so the bus must outlive the pages, which are locals of
  // the tests.
  std::unique_ptr<RewardBus> bus_;
  test::FakePageContext pages_;

  // Builds a page on the fixture's current fakes, so their answers must be set before the call.
  // `open` is written as in the route, "kind:id:place", and goes through ResourceTarget::parse.
  std::unique_ptr<ResourcesPage> page(std::optional<QString> tab = {}, std::optional<QString> open = {}) {
    auto cubit = std::make_shared<ResourcesCubit>(
        ResourcesUseCases{.getUnitResources = get_, .reportActivity = report_, .submitQuiz = submit_, .getQuiz = quiz_},
        bus_.get(), clock_);
    auto made = std::make_unique<ResourcesPage>(
        pages_, cubit, bookmarks_,
        StudyViewers{.pdf = viewers_, .video = viewers_, .mindmap = viewers_, .flashcards = viewers_},
        ResourcesPage::Route{.courseId = "c1", .unitId = "u1", .tab = tab, .open = ResourceTarget::parse(open)});
    // Lets the load be answered and the target be carried out, so the caller can check the result
    // at once.
    test::drainEvents();
    return made;
  }
  // Flattens the reports, in the order sent, to one line each: type, id, then "opened" for a
  // completed one or else the seconds, such as "notes n1 5".
  QStringList reports() const {
    QStringList out;
    for (const ResourceActivity& a : report_->sent)
      out << QStringLiteral("%1 %2 %3")
                 .arg(a.resourceType, a.resourceId)
                 .arg(a.completed ? "opened" : QString::number(a.seconds));
    return out;
  }

 private slots:
  void init() {
    // The expected texts are English, and the language is shared by the whole process.
    AppStrings::use("en");
    get_ = std::make_shared<test::FakeGetUnitResources>();
    // Loads and activity reports succeed unless a test says otherwise. The quiz submission has no
    // answer here, so a test that completes the quiz sets one itself.
    get_->p.answer = Ok{test::sampleUnit()};
    report_ = std::make_shared<test::FakeReportActivity>();
    report_->p.answer = Ok{ActivityProgress{"c1", "u1", 10, 20, {}}};
    submit_ = std::make_shared<test::FakeSubmitQuiz>();
    quiz_ = std::make_shared<test::FakeGetQuiz>();
    clock_ = std::make_shared<test::FakeClock>();
    store_ = std::make_shared<test::FakeBookmarksRepository>();
    bookmarks_ = std::make_shared<BookmarksCubit>(store_);
    viewers_ = std::make_shared<test::FakeViewers>();
    bus_ = std::make_unique<RewardBus>();
    // This member is a value, not rebuilt like the pointers above, so it is reset by hand;
    // otherwise snacks of an earlier test would still be listed.
    pages_ = {};
  }
  // Runs after a failed check too, so a viewer or store call still waiting is finished before
  // init() puts new fakes in place.
  void cleanup() {
    viewers_->closeAll();
    store_->answerAll();
  }

  void theRouteTabMustMatchExactly_data() {
    QTest::addColumn<std::optional<QString>>("tab");
    QTest::addColumn<int>("shown");
    QTest::newRow("none") << std::optional<QString>() << int(ResourcesPage::Notes);
    QTest::newRow("quiz") << std::optional<QString>("quiz") << int(ResourcesPage::Quiz);
    QTest::newRow("importantQuestions") << std::optional<QString>("importantQuestions")
                                        << int(ResourcesPage::ImportantQuestions);
    // The match is case-sensitive: "Quiz" counts as unknown, and like any unknown or absent tab it
    // falls back to the notes.
    QTest::newRow("Quiz") << std::optional<QString>("Quiz") << int(ResourcesPage::Notes);
    QTest::newRow("unknown") << std::optional<QString>("slides") << int(ResourcesPage::Notes);
  }
  void theRouteTabMustMatchExactly() {
    QFETCH(std::optional<QString>, tab);
    QFETCH(int, shown);
    auto p = page(tab);
    // A tab that is not recognised is no failure: the unit is still shown.
    QCOMPARE(p->look(), ResourcesPage::Content);
    QCOMPARE(int(p->tab()), shown);
  }

  // What each kind of target opens once the unit is there.
  void targetsOpenTheirPlace() {
    {
      auto p = page({}, "notes:n2:abc");
      QCOMPARE(viewers_->pdfs.size(), 1);
      QCOMPARE(viewers_->pdfs[0].title, QString("Lists — notes"));
      // The place "abc" is not a number, so the document opens at page 1.
      QCOMPARE(viewers_->pdfs[0].initialPage, 1);
      QCOMPARE(viewers_->pdfs[0].previewPages, 2);
      QCOMPARE(viewers_->pdfs[0].unitIndex, 2);
      viewers_->closeAll();
    }
    {
      auto p = page({}, "notes:gone:3");
      QCOMPARE(viewers_->pdfs.size(), 2);
      // No note has the id "gone", so the first note opens instead, still at the page asked for.
      // The count is 2 because the block before opened one.
      QCOMPARE(viewers_->pdfs[1].url, QString("http://web/n1.pdf"));
      QCOMPARE(viewers_->pdfs[1].initialPage, 3);
      QCOMPARE(viewers_->pdfs[1].contents, (QList<PdfContentsEntry>{{"Intro", 1, 0}, {"Arrays", 3, 1}}));
      viewers_->closeAll();
    }
    {
      auto p = page({}, "video:gone:75");
      QCOMPARE(viewers_->videos.size(), 1);
      // An unknown video falls back to the first one and keeps the second asked for; the player is
      // given the whole list, not just that video.
      QCOMPARE(viewers_->videos[0].startIndex, 0);
      QCOMPARE(viewers_->videos[0].startSeconds, 75);
      QCOMPARE(viewers_->videos[0].videos.size(), 2);
      viewers_->closeAll();
    }
    {
      auto p = page({}, "video:v2:");
      QCOMPARE(viewers_->videos[1].startIndex, 1);
      // An empty place means the beginning.
      QCOMPARE(viewers_->videos[1].startSeconds, 0);
      viewers_->closeAll();
    }
    {
      auto p = page({}, "important_question:q3:");
      QCOMPARE(p->tab(), ResourcesPage::ImportantQuestions);
      // The target names just the question; the 5 mark section that holds q3 is opened along with
      // it.
      QCOMPARE(p->cubit()->state().openMarks, 5);
      QCOMPARE(p->cubit()->state().openQuestionId, QString("q3"));
    }
    {
      auto p = page({}, "quiz::");
      QCOMPARE(p->tab(), ResourcesPage::Quiz);
    }
    {
      // One map asked for by id opens without the picker, at the node.
      auto p = page({}, "mindmap_node:m2:a:b");
      QCOMPARE(viewers_->picks.size(), 0);
      QCOMPARE(viewers_->mindmaps.size(), 1);
      QCOMPARE(viewers_->mindmaps[0].item.id, QString("m2"));
      // The place is all that follows the second colon, so "mindmap_node:m2:a:b" means map m2 and
      // node "a:b", colon included.
      QCOMPARE(viewers_->mindmaps[0].nodeId, QString("a:b"));
      viewers_->closeAll();
    }
    {
      auto p = page({}, "slides:x:y");
      // An unknown kind opens nothing: the 5 are the two documents, two videos and one map of the
      // blocks above, and no deck.
      QCOMPARE(viewers_->pdfs.size() + viewers_->videos.size() + viewers_->mindmaps.size() + viewers_->decks.size(), 5);
    }
  }

  // The fallback to the first video needs a video to fall back to; with an empty list the target
  // is dropped.
  void aVideoTargetForAUnitWithoutVideosOpensNothing() {
    UnitResources unit = test::sampleUnit();
    unit.videos.clear();
    get_->p.answer = Ok{unit};
    auto p = page({}, "video:v1:10");
    QVERIFY(viewers_->videos.isEmpty());
    QCOMPARE(viewers_->open, 0);
  }

  void theTargetRunsOnceEvenAfterAFailedLoad() {
    get_->p.answer = Err{ServerFailure("down")};
    // The load fails, so the target cannot be carried out yet and has to be kept for the next load
    // that succeeds.
    auto p = page("quiz", "flashcards::");
    QCOMPARE(p->look(), ResourcesPage::Failure);
    QVERIFY(viewers_->decks.isEmpty());
    get_->p.answer = Ok{test::sampleUnit()};
    p->onRetry();
    test::drainEvents();
    // The retry shows the notes tab and carries out the target.
    QCOMPARE(p->tab(), ResourcesPage::Notes);
    QCOMPARE(viewers_->decks.size(), 1);
    QCOMPARE(viewers_->decks[0].cards.size(), 3);
    viewers_->closeAll();
    // This reload succeeds as well, but the target is already spent, so the deck count stays at 1.
    p->onRetry();
    test::drainEvents();
    QCOMPARE(viewers_->decks.size(), 1);
  }

  void revisitDeckHoldsTheSavedCardsOrAll() {
    // None saved: the whole deck, starting at the card asked for.
    {
      auto p = page({}, "flashcard:f2:");
      QCOMPARE(viewers_->decks.size(), 1);
      // Nothing is saved yet, so all three cards are in the deck, and f2 just sets where it
      // starts.
      QCOMPARE(viewers_->decks[0].cards.size(), 3);
      QCOMPARE(viewers_->decks[0].startAtId, QString("f2"));
      // Marking to revisit saves the card; knowing it removes it.
      viewers_->decks[0].onRevisit(viewers_->decks[0].cards[2]);
      test::drainEvents();
      const Bookmark saved = bookmarks_->state().items.value(0);
      QCOMPARE(saved,
               (Bookmark{BookmarkKind::flashcard, "c1", "u1", "f3", "", "Front 3", "Flashcard • CS201 • Unit 2"}));
      viewers_->closeAll();
    }
    {
      auto p = page({}, "flashcard::");
      // The card f3 saved in the block above is now the whole deck, as bookmarks_ is shared by
      // both pages. The target has no id, so no starting card is set.
      QCOMPARE(viewers_->decks[1].cards, QList<Flashcard>{test::sampleUnit().flashcards[2]});
      QCOMPARE(viewers_->decks[1].startAtId, std::nullopt);
      viewers_->decks[1].onKnown(viewers_->decks[1].cards[0]);
      test::drainEvents();
      QVERIFY(bookmarks_->state().items.isEmpty());
    }
  }

  void flashcardsWithoutCardsOpenTheirDocument() {
    UnitResources unit = test::sampleUnit();
    unit.flashcards.clear();
    unit.flashcardsUrl = "http://web/cards.pdf";
    get_->p.answer = Ok{unit};
    auto p = page();
    p->onOpenFlashcards();
    test::drainEvents();
    QCOMPARE(viewers_->pdfs.size(), 1);
    QCOMPARE(viewers_->pdfs[0].title, QString("Flashcards"));
    // This document is opened without bookmarks, unlike a note, whose request carries them.
    QVERIFY(!viewers_->pdfs[0].bookmarks);
    // The opening is reported while the viewer is still open; nothing has been closed at this
    // point.
    QCOMPARE(reports(), QStringList{"cheatsheet flashcards opened"});
    // With neither cards nor a document, opening the flashcards does nothing, so the count stays
    // at 1.
    unit.flashcardsUrl.clear();
    get_->p.answer = Ok{unit};
    auto bare = page();
    bare->onOpenFlashcards();
    test::drainEvents();
    QCOMPARE(viewers_->pdfs.size(), 1);
  }

  // Closing the notes after 2 s reports only the opening; after 5 s the visit first, then the
  // opening once the visit's report is answered.
  void theNotesAreReportedWhenTheirViewerCloses_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("expected");
    // The two rows lie on either side of the shortest visit that is reported: 2 s is too short, 5
    // s is enough.
    QTest::newRow("2 s") << 2 << QStringList{"notes n1 opened"};
    QTest::newRow("5 s") << 5 << QStringList{"notes n1 5", "notes n1 opened"};
  }
  void theNotesAreReportedWhenTheirViewerCloses() {
    QFETCH(int, seconds);
    QFETCH(QStringList, expected);
    auto p = page();
    p->onOpenNote(0);
    QCOMPARE(viewers_->pdfs.size(), 1);
    QVERIFY(viewers_->pdfs[0].bookmarks);
    clock_->advance(std::chrono::seconds(seconds));
    // Holding the answers makes the order visible: after 5 s "notes n1 5" has been sent, and
    // "notes n1 opened" must not follow until the gate opens.
    report_->p.hold();
    viewers_->closeAll();
    QCOMPARE(reports(), expected.mid(0, 1));
    report_->p.gate->open();
    test::drainEvents();
    report_->p.gate->open();
    test::drainEvents();
    QCOMPARE(reports(), expected);
  }

  void nearlyDoneVideosAreWatchedAndReported() {
    auto p = page("videos");
    p->onOpenVideo(1);
    QCOMPARE(viewers_->videos.size(), 1);
    const VideoPlayerRequest& request = viewers_->videos[0];
    QCOMPARE(request.startIndex, 1);
    // Both videos are finished in one player, the one it opened with and another from its list;
    // each is marked watched on its own card.
    request.onNearlyDone(request.videos[1]);
    request.onNearlyDone(request.videos[0]);
    test::drainEvents();
    QCOMPARE(p->videos()[0].toMap()["watched"], true);
    QCOMPARE(p->videos()[1].toMap()["watched"], true);
    clock_->advance(40s);
    viewers_->closeAll();
    // The session keeps the video that was opened.
    QCOMPARE(reports(), (QStringList{"video v2 opened", "video v1 opened", "video v2 40"}));
  }

  void theMapPickerIsAskedWhenThereAreSeveral() {
    auto p = page();
    // The answer the picker will give once it is closed.
    viewers_->picked = test::sampleUnit().mindmaps[1];
    p->onOpenMindmaps();
    QCOMPARE(viewers_->picks.size(), 1);
    QCOMPARE(viewers_->picks[0].size(), 2);
    // Closing the picker hands over the choice, and the page then opens that map.
    viewers_->closeAll();
    QCOMPARE(viewers_->mindmaps.size(), 1);
    QCOMPARE(viewers_->mindmaps[0].item.id, QString("m2"));
    QCOMPARE(reports(), QStringList{"cheatsheet mindmap-m2 opened"});
    // The notes link answers for the unit's notes and opens them on request.
    const MindmapNotesLink link = viewers_->mindmaps[0].notesLink;
    // With the last argument true the link just says whether the note exists, so no document has
    // opened by the count below; with false it opens the note, here at page 4.
    QVERIFY(link(pages_, "n2", std::nullopt, true));
    QVERIFY(!link(pages_, "nowhere", 3, false));
    QCOMPARE(viewers_->pdfs.size(), 0);
    QVERIFY(link(pages_, "n2", 4, false));
    QCOMPARE(viewers_->pdfs.size(), 1);
    QCOMPARE(viewers_->pdfs[0].initialPage, 4);

    // Nothing picked: nothing opens. The page gone while choosing: nothing opens either.
    viewers_->closeAll();
    viewers_->picked.reset();
    p->onOpenMindmaps();
    viewers_->closeAll();
    QCOMPARE(viewers_->mindmaps.size(), 1);
    viewers_->picked = test::sampleUnit().mindmaps[0];
    p->onOpenMindmaps();
    // The page is destroyed while its picker still waits, so the choice made on closing finds no
    // page to act for.
    p.reset();
    viewers_->closeAll();
    QCOMPARE(viewers_->mindmaps.size(), 1);
  }

  // A video saved at any moment is unsaved by its card; otherwise the card saves second 0.
  void aVideoCardTogglesTheVideosOneMoment() {
    // Saved under another course and unit, at second 75: the card of v1 still counts as saved,
    // since the video's id decides.
    store_->list = {{BookmarkKind::video, "c9", "u9", "v1", "75", "Arrays", "1:15 • CS999 • Unit 9"}};
    // The bookmarks must be loaded before the page is asked which videos are saved.
    detached(bookmarks_->load());
    test::drainEvents();
    auto p = page("videos");
    QCOMPARE(p->videos()[0].toMap()["saved"], true);
    QCOMPARE(p->videos()[1].toMap()["saved"], false);
    p->onSaveVideo(0);
    p->onSaveVideo(1);
    test::drainEvents();
    QCOMPARE(bookmarks_->state().items,
             (QList<Bookmark>{{BookmarkKind::video, "c1", "u1", "v2", "0", "Lists", "CS201 • Unit 2"}}));
    // mid(1) leaves out the call made by load(). The removal names the saved moment 75, not the 0
    // that the card itself would save.
    QCOMPARE(store_->calls.mid(1), (QStringList{"remove video|v1|75", "save video|v2|0"}));
  }

  void questionsAreSavedAndLockedOnesSayWhy() {
    auto p = page("importantQuestions");
    p->onToggleSection(5);
    p->onSaveQuestion("q3");
    test::drainEvents();
    QCOMPARE(bookmarks_->state().items,
             (QList<Bookmark>{{BookmarkKind::importantQuestion, "c1", "u1", "q3", "", "Compare arrays and lists.",
                               "Important question • CS201 • Unit 2"}}));
    QCOMPARE(p->sections()[1].toMap()["questions"].toList()[0].toMap()["saved"], true);
    p->onToggleQuestion("q4");
    // A locked question answers a tap with its reason, stays closed and sends no report.
    QCOMPARE(pages_.snacks, QStringList{"Reserved for Sessional 1."});
    QCOMPARE(p->cubit()->state().openQuestionId, std::nullopt);
    QVERIFY(report_->sent.isEmpty());
    // Built with 4, the sample unit belongs to the second sessional, and the reason follows it.
    get_->p.answer = Ok{test::sampleUnit(4)};
    auto later = page("importantQuestions");
    later->onToggleSection(5);
    later->onToggleQuestion("q4");
    QCOMPARE(pages_.snacks.last(), QString("Reserved for Sessional 2."));
  }

  void theQuizAsShown() {
    auto p = page("quiz");
    QCOMPARE(p->quizCount(), QString("3 questions"));
    // Keeps the submission unanswered, so the state between the last answer and the verdict can be
    // checked.
    submit_->p.hold();
    // The score deliberately differs from the count (2 of 3 would be 67%), which shows that the
    // verdict takes it from the result.
    submit_->p.answer = Ok{QuizResult{
        .attemptNo = 2, .scorePercent = 90, .correct = 2, .total = 3, .mudrasEarned = {{5, "a"}, {15, "b"}}}};
    p->onAnswer("z2", 2);
    QCOMPARE(p->quizCount(), QString("0 / 3 correct"));
    const QVariantList options = p->quiz()[1].toMap()["options"].toList();
    // The right option is 1 and option 2 was chosen: the choice is marked wrong, the right one is
    // shown, and the remaining one is muted. The unanswered first question stays idle.
    QCOMPARE(options[0].toMap()["look"], int(ResourcesPage::Muted));
    QCOMPARE(options[1].toMap()["look"], int(ResourcesPage::Right));
    QCOMPARE(options[2].toMap()["look"], int(ResourcesPage::Wrong));
    QCOMPARE(p->quiz()[0].toMap()["options"].toList()[0].toMap()["look"], int(ResourcesPage::Idle));
    p->onAnswer("z1", 0);
    // The third answer completes the quiz and sends it; no separate submit call is made.
    p->onAnswer("z3", 1);
    QCOMPARE(p->quizCount(), QString("2 / 3 correct"));
    QVERIFY(p->quizSubmitting());
    submit_->p.gate->open();
    test::drainEvents();
    QVariantMap result = p->quizResult().toMap();
    // 90% is not enough for an ace, so the offer reads "Try again".
    QCOMPARE(result["aced"], false);
    QCOMPARE(result["score"], QString("90%"));
    QCOMPARE(result["line"], QString("2 of 3 right • attempt 2"));
    // The sum of the rewards in the result: 5 + 15.
    QCOMPARE(result["mudras"], QString("+20 mudras"));
    QCOMPARE(result["again"], QString("Try again"));
  }

  void richTextIsAnyTextHoldingATag() {
    QVERIFY(ResourcesPage::holdsTag("A <b>bold</b> claim"));
    QVERIFY(ResourcesPage::holdsTag("</p>"));
    // A "<" followed by a space opens no tag, even with a ">" later on; nor does one followed by a
    // digit, as in the next line.
    QVERIFY(!ResourcesPage::holdsTag("a < b and c > d"));
    QVERIFY(!ResourcesPage::holdsTag("x <3 y>"));
  }
};

// The page is tested without its QML, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestResourcesPage)

}  // namespace tst_resources_page

#include "tst_resources_page.moc"
