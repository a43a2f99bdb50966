// The favourites screen in QML over its real page, the shared bookmarks and a fake store: the
// spinner, the failure view with its retry, the empty note, the list by kind with its rows
// (two-line titles, rows without a second line), opening and removing with the mouse and with
// the keyboard, and the focus ring. Any QML warning fails the test.
#include "app/core/layout/scale.h"
#include "app/features/bookmarks/presentation/favourites_page.h"
#include "tests/fakes/fake_bookmarks_repository.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_favourites_view {

namespace {

Bookmark of(BookmarkKind kind, const QString& resource, const QString& title, const QString& subtitle,
            const QString& marker = {}) {
  return {.kind = kind,
          .courseId = "c1",
          .unitId = "u1",
          .resourceId = resource,
          .marker = marker,
          .title = title,
          .subtitle = subtitle};
}

}  // namespace

class TestFavouritesView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeBookmarksRepository> repo_;
  std::shared_ptr<BookmarksCubit> cubit_;
  test::FakePageContext pages_;
  test::ScreenHost host_;
  std::unique_ptr<FavouritesPage> page_;

  QList<QQuickItem*> rows() { return test::visibleItems(host_.root(), "favouriteRow*"); }
  QStringList texts(const QString& name) {
    QStringList out;
    for (QQuickItem* item : test::visibleItems(host_.root(), name)) out << item->property("text").toString();
    return out;
  }

  // The one item that shows a focus ring now (null when none or several do).
  QQuickItem* ringedItem() {
    const QList<QQuickItem*> rings = test::visibleItems(host_.root(), "focusRing");
    return rings.size() == 1 ? rings.first()->parentItem() : nullptr;
  }

  void show(int width) {
    page_ = std::make_unique<FavouritesPage>(pages_, cubit_);
    host_.show("Velmora.Bookmarks", "FavouritesScreen", QSize(width, 800), page_.get(), {.waitForFirstFrame = false});
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    repo_ = std::make_shared<test::FakeBookmarksRepository>();
    cubit_ = std::make_shared<BookmarksCubit>(repo_);
    pages_ = {};
  }
  void cleanup() {
    repo_->answerAll();
    host_.close();
    page_.reset();
  }

  void spinnerThenFailureThenEmpty() {
    test::WarningGuard guard;
    repo_->held = true;
    show(480);
    QCOMPARE(host_.item("favouritesHeading")->property("text").toString(), QString("Favourites"));
    QVERIFY(host_.item("favouritesSpinner")->isVisible());
    QVERIFY(!host_.item("favouritesError")->isVisible());

    repo_->answer(0, true);
    QVERIFY(!host_.item("favouritesSpinner")->isVisible());
    QQuickItem* error = host_.item("favouritesError");
    QVERIFY(error->isVisible());
    QCOMPARE(findItem(error, "message")->property("text").toString(),
             QString::fromUtf8("We couldn’t load your favourites."));

    // The retry is a keyboard stop after the back button.
    host_.item("backButton")->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QQuickItem* retry = findItem(error, "retryButton");
    QVERIFY(retry->hasActiveFocus());
    QCOMPARE(ringedItem(), retry);
    QCOMPARE(test::accessibleNameProperty(retry), QString("Try again"));
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(repo_->calls, (QStringList{"all", "all"}));
    repo_->answer(1);
    QVERIFY(!error->isVisible());
    QQuickItem* empty = host_.item("favouritesEmpty");
    QVERIFY(empty->isVisible());
    QVERIFY(!host_.item("favouritesList")->isVisible());
    const qreal s = Scale::factor();
    QCOMPARE(empty->x(), 16 * s);
    QCOMPARE(empty->width(), 480 - 32 * s);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void listByKindWithItsRows() {
    test::WarningGuard guard;
    const QString longTitle =
        "Explain, with a diagram and a worked example, how a circular queue reuses the space a linear queue leaves "
        "behind, and why its full and empty states need care when front and rear meet again after wrapping round; "
        "then compare it with a deque and a priority queue, say which operations each makes cheap, and give one "
        "place in an operating system where each of the three is the natural choice";
    repo_->list = {of(BookmarkKind::video, "v1", "Stacks", "1:35 • CS201 • Unit 2", "95"),
                   of(BookmarkKind::importantQuestion, "q1", longTitle, "Important question • CS201 • Unit 2"),
                   of(BookmarkKind::notes, "d1", "1.1 Arrays (page 2)", "", "2"),
                   of(BookmarkKind::notes, "d1", "1.3 Doubly linked lists (page 4)", "Notes • CS201 • Unit 1", "4")};
    show(1000);
    QVERIFY(host_.item("favouritesList")->isVisible());
    QCOMPARE(texts("favouritesSection"), (QStringList{"Notes", "Important questions", "Videos"}));
    QCOMPARE(texts("favouriteTitle"),
             (QStringList{"1.1 Arrays (page 2)", "1.3 Doubly linked lists (page 4)", longTitle, "Stacks"}));
    // A row without a second line shows one line; a long title wraps once and is cut.
    QList<QQuickItem*> shown = rows();
    QCOMPARE(shown.size(), 4);
    QVERIFY(!findItem(shown[0], "favouriteSubtitle")->isVisible());
    QVERIFY(findItem(shown[1], "favouriteSubtitle")->isVisible());
    QVERIFY(findItem(shown[0], "favouriteCard")->height() < findItem(shown[1], "favouriteCard")->height());
    QQuickItem* cut = findItem(shown[2], "favouriteTitle");
    QCOMPARE(cut->property("lineCount").toInt(), 2);
    QVERIFY(cut->property("truncated").toBool());
    const qreal s = Scale::factor();
    QCOMPARE(shown[0]->mapToItem(host_.root(), {0, 0}).x(), 16 * s);

    // A tap on the card opens its place; a tap on Remove takes the row out at once.
    QVERIFY(test::waitForFrame(host_.window()));
    host_.click(findItem(shown[3], "favouriteCard"), {30 * s, 10 * s});
    QCOMPARE(pages_.pushed, QStringList{"/subject/resources/c1/u1?open=video%3Av1%3A95"});
    host_.click(findItem(shown[2], "favouriteRemove"));
    QCOMPARE(repo_->calls.last(), QString("remove important_question|q1|"));
    QCOMPARE(texts("favouritesSection"), (QStringList{"Notes", "Videos"}));
    QCOMPARE(rows().size(), 3);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Tab walks the back button, then each card and its remove button, with a ring on whoever has
  // the focus; Enter opens, Space removes and leaves the focus on the next row's remove button.
  void keyboardReachesEveryControl() {
    test::WarningGuard guard;
    repo_->list = {of(BookmarkKind::notes, "d1", "1.1 Arrays (page 2)", "Notes • CS201 • Unit 1", "2"),
                   of(BookmarkKind::flashcard, "f1", "Circular queues", "Flashcard • CS201 • Unit 2")};
    show(480);
    QQuickItem* back = host_.item("backButton");
    QCOMPARE(test::accessibleNameProperty(back), QString("Back"));
    QVERIFY(test::visibleItems(host_.root(), "focusRing").isEmpty());
    back->forceActiveFocus();
    QCOMPARE(ringedItem(), back);
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QQuickItem* firstCard = findItem(rows()[0], "favouriteCard");
    QVERIFY(firstCard->hasActiveFocus());
    QCOMPARE(ringedItem(), firstCard);
    QCOMPARE(test::accessibleNameProperty(firstCard), QString("1.1 Arrays (page 2)"));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QQuickItem* firstRemove = findItem(rows()[0], "favouriteRemove");
    QVERIFY(firstRemove->hasActiveFocus());
    QCOMPARE(ringedItem(), firstRemove);
    QCOMPARE(test::accessibleNameProperty(firstRemove), QString("Remove"));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QQuickItem* secondCard = findItem(rows()[1], "favouriteCard");
    QVERIFY(secondCard->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QCOMPARE(pages_.pushed, QStringList{"/subject/resources/c1/u1?open=flashcard%3Af1%3A"});
    QTest::keyClick(host_.window(), Qt::Key_Backtab);
    QTest::keyClick(host_.window(), Qt::Key_Backtab);
    QVERIFY(firstCard->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Backtab);
    QVERIFY(back->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(pages_.popped.size(), 1);
    firstRemove->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(repo_->calls.last(), QString("remove notes|d1|2"));
    QCOMPARE(rows().size(), 1);
    // The rows are made again without it: the focus goes to what took its place.
    QTRY_VERIFY(findItem(rows()[0], "favouriteRemove")->hasActiveFocus());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestFavouritesView)

}  // namespace tst_favourites_view

#include "tst_favourites_view.moc"
