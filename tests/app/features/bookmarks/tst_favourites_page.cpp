// The favourites page without its screen: what it shows for each state of the shared bookmarks,
// the sections it groups them into, where each bookmark leads, the reload on every visit and on
// coming back, and removal.
#include "app/core/strings/app_strings.h"
#include "app/features/bookmarks/presentation/favourites_page.h"
#include "tests/fakes/fake_bookmarks_repository.h"
#include "tests/fakes/fake_page_context.h"

#include <QtTest>

using namespace velmora;
using test::FakeBookmarksRepository;

namespace tst_favourites_page {

namespace {

// The title repeats the resource id so that the section checks can name a row by it. The marker is
// empty by default, as for questions and flash cards, which are saved whole.
Bookmark of(BookmarkKind kind, const QString& resource, const QString& marker = {}, const QString& course = "c1",
            const QString& unit = "u1") {
  return {
      .kind = kind, .courseId = course, .unitId = unit, .resourceId = resource, .marker = marker, .title = resource};
}

}  // namespace

class TestFavouritesPage : public QObject {
  Q_OBJECT

  std::shared_ptr<FakeBookmarksRepository> repo_;
  // Shared with the page under test, which loads it as soon as it is built.
  std::shared_ptr<BookmarksCubit> cubit_;
  test::FakePageContext pages_;

 private slots:
  // The section headings are compared as English text, so the language is fixed before any test
  // runs.
  void initTestCase() { AppStrings::use("en"); }
  void init() {
    repo_ = std::make_shared<FakeBookmarksRepository>();
    cubit_ = std::make_shared<BookmarksCubit>(repo_);
    // Starts from a fresh context, since the pushes and pops it records are counted from zero in
    // each test.
    pages_ = {};
  }

  void routeFor_data() {
    QTest::addColumn<Bookmark>("bookmark");
    QTest::addColumn<QString>("location");
    QTest::newRow("notes page") << of(BookmarkKind::notes, "d1", "12")
                                << "/subject/resources/c1/u1?open=notes%3Ad1%3A12";
    // An empty marker still leaves its colon, giving "important_question:q7:" before encoding.
    // This is the one kind in the table whose route also names a tab.
    QTest::newRow("important question")
        << of(BookmarkKind::importantQuestion, "q7")
        << "/subject/resources/c1/u1?tab=importantQuestions&open=important_question%3Aq7%3A";
    QTest::newRow("flash card") << of(BookmarkKind::flashcard, "f3")
                                << "/subject/resources/c1/u1?open=flashcard%3Af3%3A";
    // The marker has a colon of its own. It is encoded like the separators, and reading back still
    // works because the marker is the last piece.
    QTest::newRow("mind-map node") << of(BookmarkKind::mindmapNode, "m1", "n:2")
                                   << "/subject/resources/c1/u1?open=mindmap_node%3Am1%3An%3A2";
    QTest::newRow("video moment") << of(BookmarkKind::video, "v1", "95")
                                  << "/subject/resources/c1/u1?open=video%3Av1%3A95";
    // Path and query are escaped differently: "/" and "#" in the ids become %2F and %23, while in
    // the query a space becomes "+" and "&" becomes %26.
    QTest::newRow("ids that are not plain") << of(BookmarkKind::notes, "d 1&x", "3", "c/1", "u#1")
                                            << "/subject/resources/c%2F1/u%231?open=notes%3Ad+1%26x%3A3";
  }
  void routeFor() {
    QFETCH(Bookmark, bookmark);
    QFETCH(QString, location);
    QCOMPARE(FavouritesPage::routeFor(bookmark), location);
  }

  void contentFollowsTheBookmarks() {
    // Must be set before the page is built, because building it already starts a load that would
    // otherwise be answered at once.
    repo_->held = true;
    FavouritesPage page(pages_, cubit_);
    QCOMPARE(repo_->calls, QStringList{"all"});
    QCOMPARE(page.content(), FavouritesPage::Loading);
    // The second argument refuses the call. With nothing loaded before, a refusal shows the
    // failure view.
    repo_->answer(0, true);
    QCOMPARE(page.content(), FavouritesPage::Failed);
    page.onRetry();
    // Set after the retry has begun: the fake reads its list when it answers, not when it is
    // asked.
    repo_->list = {of(BookmarkKind::video, "v1", "5")};
    repo_->answer(1);
    QCOMPARE(page.content(), FavouritesPage::List);
    // A failed reload keeps the list.
    page.onRetry();
    repo_->answer(2, true);
    QCOMPARE(page.content(), FavouritesPage::List);
    // The fake still holds its answers, so the page turns empty before the removal is confirmed.
    page.onRemove(0);
    QCOMPARE(page.content(), FavouritesPage::Empty);
    QCOMPARE(repo_->calls.last(), QString("remove video|v1|5"));
  }

  // Sections come in the kinds' order, only for kinds that have bookmarks; rows keep the list's
  // order and point back into it.
  void sectionsGroupByKind() {
    // The kinds are mixed on purpose. Positions 1 and 3 are notes, 2 is a mind map and 0 a video,
    // so grouping them must not lose the positions in this list.
    repo_->list = {of(BookmarkKind::video, "v1", "5"), of(BookmarkKind::notes, "d1", "12"),
                   of(BookmarkKind::mindmapNode, "m1", "a"), of(BookmarkKind::notes, "d1", "3")};
    FavouritesPage page(pages_, cubit_);
    QStringList shown;
    for (const QVariant& s : page.sections()) {
      const QVariantMap section = s.toMap();
      QStringList rows;
      for (const QVariant& r : section["rows"].toList())
        rows << QString::number(r.toMap()["index"].toInt()) + "=" + r.toMap()["title"].toString();
      shown << section["heading"].toString() + ": " + rows.join(", ");
    }
    // The index is what onOpen and onRemove take. "3=d1" is the second notes row, yet the fourth
    // bookmark of the list; a row's place within its section would open or remove another one.
    QCOMPARE(shown, (QStringList{"Notes: 1=d1, 3=d1", "Mind maps: 2=m1", "Videos: 0=v1"}));
    QCOMPARE(page.sections().first().toMap()["glyph"].toInt(), 0xE0CC);
  }

  void openingGoesToThePlaceAndReloadsOnReturn() {
    // The second bookmark has an empty course id, for the case below where no route can be built.
    repo_->list = {of(BookmarkKind::notes, "d1", "12"), of(BookmarkKind::video, "v1", "5", "")};
    FavouritesPage page(pages_, cubit_);
    page.onOpen(0);
    QCOMPARE(pages_.pushed, QStringList{"/subject/resources/c1/u1?open=notes%3Ad1%3A12"});
    // The fake's push comes back at once: the page loads again.
    QTRY_COMPARE(repo_->calls, (QStringList{"all", "all"}));
    // No course id: no location, nothing opens.
    page.onOpen(1);
    // An index past the end of the two bookmarks is ignored like the missing course. The count of
    // pushes stays at the one made by the first open.
    page.onOpen(7);
    QCOMPARE(pages_.pushed.size(), 1);
    page.onBack();
    QCOMPARE(pages_.popped.size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestFavouritesPage)

}  // namespace tst_favourites_page

#include "tst_favourites_page.moc"
