// The unit resources screen in QML over its real page and state holder, with fake use cases and
// viewers: the spinner and the failure view, one column below 900 pixels and two panes from 900,
// the collapsing header, the preview banner, each tab's content, the important questions with
// rich text, the quiz marked as it is answered with its verdict, and the keyboard. Any QML
// warning fails the test.
#include "app/core/layout/scale.h"
#include "app/core/rewards/mudra_reward.h"
#include "app/core/security/address_rule.h"
#include "app/core/strings/app_strings.h"
#include "app/features/resources/presentation/resources_page.h"
#include "tests/fakes/fake_bookmarks_repository.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_unit_resources.h"
#include "tests/fakes/file_open_recorder.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QAccessible>
#include <QBuffer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace velmora;
using test::findItem;

namespace tst_resources_view {

namespace {

// Encodes a one-colour picture in memory. The size is what counts: the tests tell from an answer's
// height which pictures were laid out.
QByteArray pngOf(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // QImage::save needs a device open for writing; the buffer writes straight into `bytes`.
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Whether the item, ring and all (5 pixels around it), lies inside `frame`'s rectangle.
bool inside(QQuickItem* item, QQuickItem* frame, qreal around = 0) {
  const QRectF rect = item->mapRectToItem(frame, QRectF(0, 0, item->width(), item->height()))
                          .adjusted(-around, -around, around, around);
  // The rectangle is in the frame's own coordinates, so the check follows the item as the frame
  // scrolls it. Touching an edge still counts as inside.
  return QRectF(0, 0, frame->width(), frame->height()).contains(rect);
}

}  // namespace

// A test sets the fakes' answers, then show() builds the page and puts the QML screen over it in a
// window. From there the test acts through clicks, keys or the page's handlers, and reads the
// items back by object name. Each test makes its WarningGuard before show(), so warnings raised
// while the screen loads count too, and checks it as its last step.
class TestResourcesView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetUnitResources> get_;
  std::shared_ptr<test::FakeReportActivity> report_;
  std::shared_ptr<test::FakeSubmitQuiz> submit_;
  std::shared_ptr<test::FakeBookmarksRepository> store_;
  std::shared_ptr<test::FakeViewers> viewers_;
  std::unique_ptr<RewardBus> bus_;
  test::FakePageContext pages_;
  test::ScreenHost host_;
  std::unique_ptr<ResourcesPage> page_;

  // Finds the one visible item of that name; `*` in a name passed to visibleItems matches several.
  // None or more than one is logged, and the result is then null or the first of them.
  QQuickItem* shown(const QString& name) {
    const QList<QQuickItem*> items = test::visibleItems(host_.root(), name);
    if (items.size() != 1) qWarning("%lld visible items named %s", items.size(), qPrintable(name));
    return items.value(0);
  }
  // The checks return from this helper alone: if one fails the test is marked failed, but its next
  // lines still run.
  void click(QQuickItem* at) {
    QVERIFY(at);
    // A rebuilt item has its final place only after a frame, and the click is aimed at that place.
    QVERIFY(test::waitForFrame(host_.window()));
    host_.click(at);
  }

  // Builds the page and its screen from the fixture's fakes, whose answers must be set first. The
  // width picks the layout: below 900 one column, from 900 two panes.
  void show(int width, std::optional<QString> tab = {}, int height = 800) {
    // The clock is not kept by the fixture, so no test here can advance it; visit times are left
    // to the page tests.
    auto cubit = std::make_shared<ResourcesCubit>(ResourcesUseCases{.getUnitResources = get_,
                                                                    .reportActivity = report_,
                                                                    .submitQuiz = submit_,
                                                                    .getQuiz = std::make_shared<test::FakeGetQuiz>()},
                                                  bus_.get(), std::make_shared<test::FakeClock>());
    page_ = std::make_unique<ResourcesPage>(
        pages_, cubit, std::make_shared<BookmarksCubit>(store_),
        StudyViewers{.pdf = viewers_, .video = viewers_, .mindmap = viewers_, .flashcards = viewers_},
        ResourcesPage::Route{.courseId = "c1", .unitId = "u1", .tab = tab, .open = std::nullopt});
    host_.show("Velmora.Resources", "ResourcesScreen", QSize(width, height), page_.get());
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    AppStrings::use("en");
    get_ = std::make_shared<test::FakeGetUnitResources>();
    get_->p.answer = Ok{test::sampleUnit()};
    report_ = std::make_shared<test::FakeReportActivity>();
    report_->p.answer = Ok{ActivityProgress{"c1", "u1", 10, 20, {}}};
    submit_ = std::make_shared<test::FakeSubmitQuiz>();
    store_ = std::make_shared<test::FakeBookmarksRepository>();
    viewers_ = std::make_shared<test::FakeViewers>();
    bus_ = std::make_unique<RewardBus>();
    pages_ = {};
  }
  void cleanup() {
    // Viewers and store calls still waiting are finished first, while the page that started them
    // is alive.
    viewers_->closeAll();
    store_->answerAll();
    // The screen goes before the page: the QML reads from the raw pointer given to host_.show(),
    // so the page must outlive it.
    host_.close();
    page_.reset();
    // The language is process-wide, and one test switches it to Hindi.
    AppStrings::use("en");
  }

  void spinnerThenFailureWithoutHeaderOrTabs() {
    test::WarningGuard guard;
    // Holds the load, so the spinner is on screen until the gate opens.
    get_->p.hold();
    get_->p.answer = Err{ServerFailure("The unit could not be read.")};
    show(480);
    QVERIFY(shown("resourcesSpinner"));
    get_->p.gate->open();
    test::drainEvents();
    QQuickItem* error = shown("resourcesError");
    QVERIFY(error);
    QCOMPARE(findItem(error, "message")->property("text").toString(), QString("The unit could not be read."));
    // A failed load leaves nothing to choose from, so the tabs and the header are absent rather
    // than empty.
    QVERIFY(test::visibleItems(host_.root(), "resourceTabs").isEmpty());
    QVERIFY(test::visibleItems(host_.root(), "resourcesHero").isEmpty());
    // Taking the gate away lets the retry's load be answered without waiting.
    get_->p.gate.reset();
    get_->p.answer = Ok{test::sampleUnit()};
    click(findItem(error, "retryButton"));
    QTRY_VERIFY(shown("resourcesSingle"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // 899 pixels: one column with the collapsing header; 900: two panes.
  void layoutFollowsTheWindowWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("panes");
    QTest::newRow("899") << 899 << false;
    // The limit itself already belongs to the wide layout.
    QTest::newRow("900") << 900 << true;
  }
  void layoutFollowsTheWindowWidth() {
    QFETCH(int, width);
    QFETCH(bool, panes);
    test::WarningGuard guard;
    show(width);
    QCOMPARE(!test::visibleItems(host_.root(), "resourcesPanes").isEmpty(), panes);
    QCOMPARE(!test::visibleItems(host_.root(), "resourcesSingle").isEmpty(), !panes);
    // Both layouts list the same two notes, so neither drops content.
    QCOMPARE(test::visibleItems(host_.root(), "noteRow*").size(), 2);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theHeaderCollapsesAsTheListScrolls() {
    test::WarningGuard guard;
    show(480);
    // The header's measures are in design pixels and are multiplied by this factor on screen.
    const qreal s = Scale::factor();
    QQuickItem* hero = shown("resourcesHero");
    // The full height, before any scrolling.
    QCOMPARE(hero->height(), 465 * s);
    QCOMPARE(shown("heroUnitLabel")->property("text").toString(), QString("UNIT 2"));
    // Half way: the label and description have faded, the header is half way down to 307.
    shown("resourcesList")->setProperty("contentY", (465 - 307) * s / 2);
    // The header gives up one pixel for each pixel scrolled: half of the 158 between 465 and 307
    // is 79, and 465 - 79 = 386.
    QCOMPARE(hero->height(), 386 * s);
    QCOMPARE(findItem(hero, "heroUnitLabel")->opacity(), 0.0);
    // Unlike the label, the title stays visible as the header shrinks.
    QVERIFY(shown("heroUnitTitle"));
    shown("resourcesList")->setProperty("contentY", 400 * s);
    // Scrolling 400 goes past the 158 the header can give up, so it stops at 307 and the tabs stay
    // pinned right under it.
    QCOMPARE(hero->height(), 307 * s);
    QCOMPARE(shown("resourceTabs")->y(), 307 * s);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aPreviewUnitShowsTheBannerAndOnlyTwoTabs() {
    test::WarningGuard guard;
    UnitResources unit = test::sampleUnit(3);
    unit.preview = true;
    get_->p.answer = Ok{unit};
    // The videos are asked for by the route, and the unit has some, but in a preview that tab
    // shows the "Locked" banner in place of the cards.
    show(1280, "videos");
    QCOMPARE(shown("previewTitle")->property("text").toString(), QString("Locked"));
    QCOMPARE(shown("previewBody")->property("text").toString(),
             QString("This part comes with the full unit. The rest is reserved for Sessional 2."));
    QVERIFY(test::visibleItems(host_.root(), "videoCard*").isEmpty());
    click(shown("tabNotes"));
    // The notes are the open part of a preview: the banner changes its title and the rows are
    // listed as usual.
    QCOMPARE(shown("previewTitle")->property("text").toString(), QString("Free preview"));
    QCOMPARE(test::visibleItems(host_.root(), "noteRow*").size(), 2);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void eachTabShowsItsContent() {
    test::WarningGuard guard;
    UnitResources unit = test::sampleUnit();
    // Watched state that comes with the unit, not from playing: one of the two cards must show the
    // mark.
    unit.videos[1].watched = true;
    unit.notes.clear();
    get_->p.answer = Ok{unit};
    show(480, "videos");
    QCOMPARE(test::visibleItems(host_.root(), "videoCard*").size(), 2);
    QCOMPARE(test::visibleItems(host_.root(), "videoWatched").size(), 1);
    QCOMPARE(test::visibleItems(host_.root(), "videoCard*")[0]->height(), 189 * Scale::factor());
    click(test::visibleItems(host_.root(), "videoCard*")[1]);
    QCOMPARE(viewers_->videos.size(), 1);
    // The card's position becomes the player's starting index.
    QCOMPARE(viewers_->videos[0].startIndex, 1);
    viewers_->closeAll();

    click(shown("tabNotes"));
    // No notes, but the unit has some: the inert row.
    QVERIFY(shown("studyNotesRow"));
    QVERIFY(test::visibleItems(host_.root(), "noteRow*").isEmpty());
    // The row only states that notes exist; clicking it must open no document.
    click(shown("studyNotesRow"));
    QVERIFY(viewers_->pdfs.isEmpty());

    // The last tab lies beyond a narrow window's edge: the keyboard reaches it.
    shown("tabCheatsheet")->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QVERIFY(shown("flashcardsRow"));
    click(shown("mindmapsRow"));
    // The sample unit has two maps, so the row asks which one before opening any. The picker is
    // left open for cleanup() to close.
    QCOMPARE(viewers_->picks.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void questionsOpenWithTheirAnswers() {
    test::WarningGuard guard;
    // The window is taller than usual, so that an open section with its answer fits without
    // scrolling.
    show(480, "importantQuestions", 1100);
    QCOMPARE(test::visibleItems(host_.root(), "sectionHeader*").size(), 2);
    QCOMPARE(test::accessibleNameProperty(shown("sectionHeader0")), QString("2 Marks Questions"));
    click(shown("sectionHeader0"));
    // The question rows exist once their section is open, so the header has to be clicked first.
    QCOMPARE(test::visibleItems(host_.root(), "question_*").size(), 2);
    click(shown("question_q2"));
    QQuickItem* answer = findItem(shown("question_q2"), "questionAnswer");
    QVERIFY(answer->isVisible());
    // The answer of q2 holds a tag and is laid out as rich text; the title of q1, checked below,
    // has none and stays plain.
    QVERIFY(answer->property("rich").toBool());
    QVERIFY(answer->height() > 0);
    QVERIFY(shown("questionDiagram"));
    QVERIFY(!findItem(shown("question_q1"), "questionTitle")->property("rich").toBool());
    click(findItem(shown("question_q1"), "questionSave"));
    // The call reads kind, id and place. A question has no place within it, so the last part is
    // empty.
    QCOMPARE(store_->calls.last(), QString("save important_question|q1|"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Every case ends with a web picture 200 x 100 (the mark that the answer is laid out and its
  // pictures are in); what comes before it must open no local file and add no picture.
  void questionHtmlReadsNoLocalFileAndBoundsPictures_data() {
    QTest::addColumn<QString>("html");
    // @FIX@: a picture file that must never be read; @WEB@: the fake picture server.
    QTest::newRow("text and bold") << "<p>A <b>list</b> is…</p>";
    // With a space after "<" this is plain text, so no picture may come of it.
    QTest::newRow("space after <") << "< img src=\"file://@FIX@.png\">";
    // Taking out the inner tag once would leave a whole picture tag behind, so a single pass of
    // removal is not enough.
    QTest::newRow("tag re-formed by a filter") << "<im<img>g src=\"file://@FIX@.png\">";
    // /dev/zero has no end: reading it as a picture would never finish.
    QTest::newRow("table background") << "<table background=\"file:///dev/zero\"><tr><td>x</td></tr></table>";
    QTest::newRow("cell background") << "<table><tr><td background=\"file://@FIX@.png\">x</td></tr></table>";
    QTest::newRow("css background") << "<table style=\"background-image:url(file:///dev/zero)\"><tr><td>x</td></tr>"
                                       "</table><p style=\"background-image:url(file://@FIX@.png)\">y</p>";
    QTest::newRow("style sheet link") << "<link rel=\"stylesheet\" href=\"file://@FIX@.css\">x";
    QTest::newRow("upper-case scheme") << "<IMG SRC=\"FILE://@FIX@.png\">";
    // The scheme appears only once the character references are resolved, so a check of the raw
    // text would miss it.
    QTest::newRow("references spelling the scheme") << "<img src=\"&#102;&#x69;le://@FIX@.png\">";
    // There is no scheme at all here, just a path on this machine.
    QTest::newRow("bare path") << "<img src=\"@FIX@.png\">";
    QTest::newRow("javascript") << "<img src=\"javascript:alert(1)\"><a href=\"javascript:alert(1)\">x</a>";
    // This picture needs no request at all, so it would go unnoticed by the file recorder; its
    // 1000 pixels of height are what would show it.
    QTest::newRow("data") << "<img src=\"data:image/png;base64," + QString::fromLatin1(pngOf({400, 1000}).toBase64()) +
                                 "\">";
    QTest::newRow("app resource") << "<img src=\"qrc:/assets/images/chat_screenshot.png\">";
    QTest::newRow("picture over the size limit") << "<img src=\"@WEB@/big.png\">";
    // The name and the declared type both say PNG, while the body the server sends is an SVG.
    QTest::newRow("svg picture") << "<img src=\"@WEB@/picture.png\">";
  }
  void questionHtmlReadsNoLocalFileAndBoundsPictures() {
    QFETCH(QString, html);
    QTemporaryDir dir;
    // A real, readable picture, so if it were used it would show up in the answer's height as well
    // as in the recorder.
    QFile forbidden(dir.filePath("velmora-forbidden.png"));
    QVERIFY(forbidden.open(QIODevice::WriteOnly));
    forbidden.write(pngOf({400, 1000}));
    forbidden.close();
    // Made after the file is written, so the test's own opening is not counted. The path has no
    // ending because the rows add .png or .css to it.
    const test::FileOpenRecorder recorder({dir.filePath("velmora-forbidden"), QStringLiteral("/dev/zero")});

    test::FakeHttpServer server;
    // Pictures load from allowed origins only, and the fake server must be one of them or the mark
    // would not arrive. Each row starts its own server, so the rule is set again each time.
    AddressRule::setCurrent(AddressRule({server.origin()}));
    server.on("GET", "/mark.png", test::FakeHttpServer::Response::raw(200, pngOf({200, 100}), "image/png"));
    // A picture one byte over the default limit of 8 MiB (it would show whole if read).
    QByteArray big = pngOf({400, 1000});
    // Pads the file with zeros to 8,388,609 bytes, whatever size the PNG came out at. The zeros
    // follow the end of the picture, so it would still decode.
    big.append(QByteArray(8 * 1024 * 1024 + 1 - big.size(), '\0'));
    server.on("GET", "/big.png", test::FakeHttpServer::Response::raw(200, big, "image/png"));
    server.on(
        "GET", "/picture.png",
        test::FakeHttpServer::Response::raw(
            200,
            "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='1000'><rect width='400' height='1000'/></svg>",
            "image/png"));

    UnitResources unit = test::sampleUnit();
    // @FIX@ becomes the path that the recorder watches, so a row's address and the recorder speak
    // of the same file.
    html.replace("@WEB@", server.origin()).replace("@FIX@", dir.filePath("velmora-forbidden"));
    // The mark comes after the row's HTML. Its own address is on the fake server, so it shows that
    // web pictures do load and the checks are not passing on an empty answer.
    unit.sections[0].questions[1].answer = html + "<img src=\"" + server.origin() + "/mark.png\">";
    get_->p.answer = Ok{unit};
    test::WarningGuard guard;
    show(480, "importantQuestions", 1100);
    click(shown("sectionHeader0"));
    click(shown("question_q2"));
    QQuickItem* answer = findItem(shown("question_q2"), "questionAnswer");
    // The mark arrives over HTTP some time after the click, so the height is polled until its 100
    // pixels are in.
    QTRY_VERIFY(answer->height() >= 100);
    QVERIFY(test::waitForFrame(host_.window()));
    // Checked after the pictures had their time to load; earlier the list could be empty simply
    // because nothing had been tried.
    QCOMPARE(recorder.touched(), QStringList());
    // The text's few lines and the mark; any other picture would add 1000 more.
    QVERIFY2(answer->height() < 700, qPrintable(QString::number(answer->height())));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theQuizIsMarkedAndGivesItsVerdict() {
    test::WarningGuard guard;
    submit_->p.answer =
        Ok{QuizResult{.attemptNo = 1, .scorePercent = 100, .correct = 3, .total = 3, .mudrasEarned = {{20, "Quiz"}}}};
    show(1280, "quiz");
    QCOMPARE(shown("quizCount")->property("text").toString(), QString("3 questions"));
    // Options are named by question number from 1 and option index from 0, so this is the first
    // option of the second question. It is wrong, hence "0 / 3 correct" below.
    click(shown("quizOption_2_0"));
    QCOMPARE(shown("quizCount")->property("text").toString(), QString("0 / 3 correct"));
    // A wrong choice marks two options: the chosen one and the right one.
    QVERIFY(shown("optionRight"));
    QVERIFY(shown("optionWrong"));
    // Once a question is answered all its options are closed, the one never chosen included.
    QVERIFY(!shown("quizOption_2_2")->property("enabled").toBool());
    // The keyboard answers too: Tab to an option of the first question, then Space.
    shown("quizOption_1_0")->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    shown("quizOption_3_1")->forceActiveFocus();
    // Return chooses an option just as Space does. This is the third answer, so the attempt is
    // sent without a further step.
    QTest::keyClick(host_.window(), Qt::Key_Return);
    test::drainEvents();
    // The verdict shows what the submission returned: the second question was answered wrong here,
    // yet the fake's result says 100%.
    QCOMPARE(shown("quizScore")->property("text").toString(), QString("100%"));
    QVERIFY(shown("quizAced"));
    QCOMPARE(shown("quizMudras")->property("text").toString(), QString("+20 mudras"));
    // After an ace the offer is worded differently from the "Try again" of a lower score.
    QCOMPARE(test::accessibleNameProperty(shown("quizAgain")), QString("Take it again"));
    // Taken again by the keyboard, the first option of the new attempt has the focus.
    shown("quizAgain")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(host_.window(), Qt::Key_Space);
    // The new attempt rebuilds the rows, so the option is looked up again on each try instead of
    // being kept from before.
    QTRY_VERIFY(shown("quizOption_1_0") && shown("quizOption_1_0")->hasActiveFocus());
    // The same option was closed by the last attempt and must be open again.
    QVERIFY(shown("quizOption_1_0")->isEnabled());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // To a screen reader the quiz reads as its heading and its questions, each question's options as
  // radio buttons in a group named by the question (the chosen one checked, never push buttons);
  // the tabs can be pressed; the videos' bookmarks name their video.
  void theQuizReadsToAScreenReader() {
    test::WarningGuard guard;
    show(1280, "quiz");
    // Option 1 is the right one for the second question, so the count read out below is "1 / 3
    // correct".
    click(shown("quizOption_2_1"));
    const QList<test::AccessibleNode> tree = test::accessibleTree(host_.window());
    // Both the role and the exact name must match: the right text in the wrong role does not
    // count.
    const auto has = [&tree](int role, const QString& name) {
      return std::any_of(tree.begin(), tree.end(), [&](const auto& n) { return n.role == role && n.name == name; });
    };
    QVERIFY(has(QAccessible::Heading, "Unit quiz"));
    QVERIFY(has(QAccessible::StaticText, "1 / 3 correct"));
    // The visible title carries its number, while the group around the options is named by the
    // question alone.
    QVERIFY(has(QAccessible::StaticText, "1. First?"));
    QVERIFY(has(QAccessible::Grouping, "Second?"));
    QStringList options;
    for (const test::AccessibleNode& n : tree) {
      // No option may appear as a push button, not even in addition to its radio button.
      QVERIFY2(!(n.role == QAccessible::Button && QStringList({"a", "b", "c"}).contains(n.name)), qPrintable(n.name));
      // The last step of the path is the group that holds the option, which ties each "a" or "b"
      // to its question.
      if (n.role == QAccessible::RadioButton) options << n.path.last() + ": " + n.name + (n.checked ? " (chosen)" : "");
    }
    // The whole list is compared, so order, extra entries and a second chosen option would all
    // fail. The third question has just two options.
    QCOMPARE(options, (QStringList{"First?: a", "First?: b", "First?: c", "Second?: a", "Second?: b (chosen)",
                                   "Second?: c", "Third?: a", "Third?: b"}));

    QAccessibleInterface* videos = QAccessible::queryAccessibleInterface(shown("tabVideos"));
    QCOMPARE(videos->role(), QAccessible::PageTab);
    QVERIFY(videos->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Presses the tab the way assistive software does, without mouse or keyboard; the page must
    // change just the same.
    videos->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(page_->tab(), ResourcesPage::Videos);
    QTRY_COMPARE(test::visibleItems(host_.root(), "videoSave").size(), 2);
    QStringList saves;
    for (QQuickItem* save : test::visibleItems(host_.root(), "videoSave")) saves << test::accessibleName(save);
    // The names carry the video's title, since two buttons both called "Bookmark" could not be
    // told apart by ear.
    QCOMPARE(saves, (QStringList{"Bookmark Arrays", "Bookmark Lists"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aFailedAttemptOffersToSendItAgain() {
    test::WarningGuard guard;
    submit_->p.answer = Err{ServerFailure("Can’t reach Velmora right now.")};
    show(480, "quiz");
    // Answers all three questions; the last one sends the attempt, which fails.
    for (const char* name : {"quizOption_1_0", "quizOption_2_0", "quizOption_3_0"}) {
      shown(name)->forceActiveFocus();
      QTest::keyClick(host_.window(), Qt::Key_Space);
    }
    test::drainEvents();
    QCOMPARE(shown("quizFailureMessage")->property("text").toString(), QString("Can’t reach Velmora right now."));
    // A failed submission must not pass for a result, so no verdict stands next to the message.
    QVERIFY(test::visibleItems(host_.root(), "quizVerdict").isEmpty());
    // Set before the resend: the first submission has already had its failure.
    submit_->p.answer = Ok{QuizResult{.attemptNo = 1, .scorePercent = 33, .correct = 1, .total = 3}};
    shown("quizResubmit")->forceActiveFocus();
    // shown() expects exactly one match, so this also checks that no second ring is left on
    // another control.
    QVERIFY(shown("focusRing"));
    QTest::keyClick(host_.window(), Qt::Key_Enter);
    test::drainEvents();
    // The failed attempt and its resend. No question is answered again in between, so the answers
    // must have been kept.
    QCOMPARE(submit_->sent.size(), 2);
    QCOMPARE(shown("quizScore")->property("text").toString(), QString("33%"));
    QCOMPARE(test::accessibleNameProperty(shown("quizAgain")), QString("Try again"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // A window narrower than the five tabs scrolls the bar to the selected one, either way.
  void theSelectedTabStaysInView() {
    test::WarningGuard guard;
    show(480, "cheatsheet");
    // Tells whether the tab lies between the bar's left and right edges, with half a pixel allowed
    // for rounding.
    auto inView = [this](const char* name) {
      QQuickItem* bar = shown("resourceTabs");
      QQuickItem* tab = shown(name);
      const QRectF r = tab->mapRectToItem(bar, QRectF(0, 0, tab->width(), tab->height()));
      return r.left() >= -0.5 && r.right() <= bar->width() + 0.5;
    };
    // Polled, as the bar may take a few frames to reach the tab.
    QTRY_VERIFY(inView("tabCheatsheet"));
    // Shows that the bar really had to scroll: first and last tab do not fit in 480 pixels
    // together.
    QVERIFY(!inView("tabVideos"));
    page_->onSelectTab(ResourcesPage::Videos);
    QTRY_VERIFY(inView("tabVideos"));
    page_->onSelectTab(ResourcesPage::ImportantQuestions);
    QTRY_VERIFY(inView("tabImportantQuestions"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // An action that rebuilds the rows keeps the focus on its control (on the next one once a question is
  // answered, as its options take no more taps), in sight under the pinned header.
  void theFocusStaysThroughARebuild_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("from");  // "name", or "row/name" for a control inside a row
    QTest::addColumn<QString>("to");
    // The second section is opened while the first is already open, so the focused header has
    // content above it.
    QTest::newRow("opening a section") << "importantQuestions"
                                       << "sectionHeader1"
                                       << "sectionHeader1";
    QTest::newRow("bookmarking a question") << "importantQuestions"
                                            << "question_q2/questionSave"
                                            << "question_q2/questionSave";
    // Answering closes the options of question 2, so the focus moves on to the first option of
    // question 3.
    QTest::newRow("answering a question") << "quiz"
                                          << "quizOption_2_1"
                                          << "quizOption_3_0";
  }
  void theFocusStaysThroughARebuild() {
    QFETCH(QString, tab);
    QFETCH(QString, from);
    QFETCH(QString, to);
    test::WarningGuard guard;
    show(480, tab);
    // Looks the item up anew on each call, because a rebuild may destroy the item found before; a
    // kept pointer could dangle. It returns null while the item is missing, which the polling
    // below relies on, and unlike shown() it logs nothing.
    auto at = [this](const QString& path) -> QQuickItem* {
      const QStringList names = path.split('/');
      QQuickItem* item = test::visibleItems(host_.root(), names.first()).value(0);
      return item && names.size() > 1 ? findItem(item, qPrintable(names.last())) : item;
    };
    // The questions in the second row of data exist only once the first section is open.
    if (tab == "importantQuestions") click(shown("sectionHeader0"));
    QTRY_VERIFY(at(from));
    at(from)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(host_.window(), Qt::Key_Space);
    // Waits for the item to exist and to have the focus, since both may come after the key press.
    QTRY_VERIFY(at(to) && at(to)->hasActiveFocus());
    QVERIFY(test::waitForFrame(host_.window()));
    QQuickItem* focused = host_.window()->activeFocusItem();
    QQuickItem* bar = shown("resourceTabs");
    const QRectF seen = focused->mapRectToItem(host_.root(), QRectF(0, 0, focused->width(), focused->height()));
    // Being within the window is not enough: the top must lie at or below the lower edge of the
    // pinned tab bar, or the header would cover the control.
    QVERIFY(seen.top() >= bar->mapToItem(host_.root(), QPointF(0, bar->height())).y());
    QVERIFY(seen.bottom() <= host_.root()->height());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The tabs come before the content, take one Tab stop, and the arrows select along them; each
  // tab's ring stays whole inside the clipping bar, which scrolls to show the tab; a control far
  // down the content scrolls up from under the pinned header when it takes the focus.
  void tabsComeFirstAndTakeTheArrows() {
    test::WarningGuard guard;
    show(480, "quiz");
    QQuickItem* quiz = shown("tabQuiz");
    quiz->forceActiveFocus(Qt::TabFocusReason);
    // Going back from a tab in the middle leaves the bar for the header, not for the neighbouring
    // tab, as the tabs are one stop.
    QTest::keyClick(host_.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(shown("resourcesHero")->isAncestorOf(host_.window()->activeFocusItem()));
    // Coming forward again lands on the selected tab, not on the first one.
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTRY_VERIFY(quiz->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QCOMPARE(host_.window()->activeFocusItem()->objectName(), QString("quizOption_1_0"));

    QQuickItem* bar = shown("resourceTabs");
    quiz->forceActiveFocus(Qt::TabFocusReason);
    // The quiz is the third of the five tabs, so two steps right reach the cheatsheet, the last.
    // An arrow moves both the selection and the focus.
    QTest::keyClick(host_.window(), Qt::Key_Right);
    QTest::keyClick(host_.window(), Qt::Key_Right);
    QCOMPARE(page_->tab(), ResourcesPage::Cheatsheet);
    QQuickItem* cheatsheet = shown("tabCheatsheet");
    QVERIFY(cheatsheet->hasActiveFocus());
    QVERIFY(test::showsFocus(cheatsheet));
    QVERIFY(inside(findItem(cheatsheet, "focusRing"), bar));
    QTest::keyClick(host_.window(), Qt::Key_Right);  // the last tab stays
    QCOMPARE(page_->tab(), ResourcesPage::Cheatsheet);
    // Four steps left lead from the fifth tab to the first.
    for (int i = 0; i < 4; ++i) QTest::keyClick(host_.window(), Qt::Key_Left);
    QCOMPARE(page_->tab(), ResourcesPage::Videos);
    QVERIFY(inside(findItem(shown("tabVideos"), "focusRing"), bar));

    page_->onSelectTab(ResourcesPage::Quiz);
    // Selecting the tab through the page rebuilds the content, so the options have to appear
    // before one can be taken.
    QTRY_VERIFY(!test::visibleItems(host_.root(), "quizOption_3_*").isEmpty());
    QVERIFY(test::waitForFrame(host_.window()));  // laid out
    QQuickItem* last = test::visibleItems(host_.root(), "quizOption_3_*").last();
    // Nothing scrolls by hand here: taking the focus must itself bring the option into view.
    last->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(test::waitForFrame(host_.window()));
    const QRectF seen = last->mapRectToItem(host_.root(), QRectF(0, 0, last->width(), last->height()));
    // The same bounds as for a rebuild: clear of the pinned bar above and within the window below.
    QVERIFY(seen.top() >= bar->mapToItem(host_.root(), QPointF(0, bar->height())).y());
    QVERIFY(seen.bottom() <= host_.root()->height());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void tabsAreKeyboardStopsAndFollowTheLanguage() {
    test::WarningGuard guard;
    show(480);
    QQuickItem* videos = shown("tabVideos");
    // Compared with plain numbers: the tab widths are not multiplied by Scale::factor() as the
    // header's heights are.
    QCOMPARE(videos->width(), 100.0);
    QCOMPARE(shown("tabImportantQuestions")->width(), 165.0);
    videos->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(page_->tab(), ResourcesPage::Videos);
    // The language changes while the screen is up; the tab's name must follow without the page
    // being built again.
    AppStrings::use("hi");
    QCOMPARE(test::accessibleNameProperty(shown("tabQuiz")), QString::fromUtf8("क्विज़"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

// These tests open a window, so they need a GUI application, not just a core one.
QTEST_MAIN(TestResourcesView)

}  // namespace tst_resources_view

#include "tst_resources_view.moc"
