// The hooks handed to the study viewers, over the shared bookmarks and a fake store: the markers
// each hook shows and follows, what its action saves or removes, the saved moment's time label,
// and that nothing reaches a hook once its viewer has disposed of it.
#include "app/features/bookmarks/presentation/bookmark_hooks.h"
#include "tests/fakes/fake_bookmarks_repository.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using test::FakeBookmarksRepository;

namespace tst_bookmark_hooks {

namespace {

// Title and subtitle stay empty, so a bookmark built here equals a held one only if that one was
// loaded untitled too.
Bookmark notesAt(const QString& note, const QString& marker) {
  return {.kind = BookmarkKind::notes, .courseId = "c1", .unitId = "u1", .resourceId = note, .marker = marker};
}
Bookmark videoAt(const QString& id, const QString& second, const QString& unit = "u2") {
  return {.kind = BookmarkKind::video, .courseId = "c1", .unitId = unit, .resourceId = id, .marker = second};
}

}  // namespace

// QtTest runs the private slots as tests. A slot named with a trailing _data fills the table for
// the test of the same name, which then runs once for each row.
class TestBookmarkHooks : public QObject {
  Q_OBJECT

  std::shared_ptr<FakeBookmarksRepository> repo_;
  // Shared, because the hook factories take the cubit as a shared pointer, and several hooks in
  // one test have to follow the same list.
  std::shared_ptr<BookmarksCubit> cubit_;

  // Gives the cubit a loaded list to begin from. The fake's list must be set before the load that
  // reads it, and forget() comes last so that the load is not among the calls a test compares
  // later.
  void start(const QList<Bookmark>& items) {
    repo_->list = items;
    QCoro::waitFor(cubit_->load());
    repo_->forget();
  }

 private slots:
  // Runs before each test and each data row, so neither bookmarks nor recorded calls carry over
  // from one to the next.
  void init() {
    repo_ = std::make_shared<FakeBookmarksRepository>();
    cubit_ = std::make_shared<BookmarksCubit>(repo_);
  }

  void notesHooksShowAndToggleSavedPages() {
    // Of these four, "x" is no page number and "7" belongs to another note, which leaves 12 and 3
    // for hooks on n1.
    start({notesAt("n1", "12"), notesAt("n1", "x"), notesAt("n2", "7"), notesAt("n1", "3")});
    const NotesBookmarkPlace place{
        .courseId = "c1", .noteId = "n1", .noteTitle = "Stacks — notes", .unitId = "u1", .where = "CS201 • Unit 1"};
    // Two hooks on one place stand for two open viewers. The second is never toggled itself, so
    // whatever it shows later must have reached it through the shared cubit.
    PdfBookmarkHook first = notesBookmarks(cubit_, place);
    PdfBookmarkHook second = notesBookmarks(cubit_, place);
    // Markers that are not page numbers are left out.
    QCOMPARE(first.markers->value(), (QSet<int>{12, 3}));

    // Attached after the hook has its first value, so the one signal counted below is the toggle's
    // and not the initial fill.
    QSignalSpy told(second.markers.get(), &ValueNotifierBase::changed);
    first.toggle(5, "1.2 Queues (page 5)");
    // A new bookmark goes to the front of the list. The page number becomes the marker as text, 5
    // to "5", and the subtitle joins the note's title and the place's "where" with a bullet.
    QCOMPARE(cubit_->state().items.first(), (Bookmark{.kind = BookmarkKind::notes,
                                                      .courseId = "c1",
                                                      .unitId = "u1",
                                                      .resourceId = "n1",
                                                      .marker = "5",
                                                      .title = "1.2 Queues (page 5)",
                                                      .subtitle = "Stacks — notes • CS201 • Unit 1"}));
    QCOMPARE(second.markers->value(), (QSet<int>{12, 3, 5}));
    QCOMPARE(told.size(), 1);
    // The same page again: unsaved, in every open hook.
    first.toggle(5, "1.2 Queues (page 5)");
    QCOMPARE(first.markers->value(), (QSet<int>{12, 3}));
    // The fake writes a call as the action, then kind|resource|marker. One save and one removal
    // show that the second open hook sends nothing of its own.
    QCOMPARE(repo_->calls, (QStringList{"save notes|n1|5", "remove notes|n1|5"}));
    first.dispose();
    second.dispose();
  }

  void mindmapHooksToggleNodes() {
    // This bookmark has no course or unit, yet the toggle of "a" further down removes it through a
    // hook for c1 and u1. A node is matched by its kind, map and marker, not by where it was
    // saved.
    start({{.kind = BookmarkKind::mindmapNode, .resourceId = "m1", .marker = "a"}});
    MindmapBookmarkHook hook = mindmapBookmarks(cubit_, {.courseId = "c1",
                                                         .mindmapTitle = "Lists at a glance",
                                                         .mindmapId = "m1",
                                                         .unitId = "u1",
                                                         .where = "CS201 • Unit 1"});
    QCOMPARE(hook.markers->value(), QSet<QString>{"a"});
    hook.toggle("b", "Singly linked lists");
    QCOMPARE(hook.markers->value(), (QSet<QString>{"a", "b"}));
    QCOMPARE(cubit_->state().items.first().subtitle, QString("Lists at a glance • CS201 • Unit 1"));
    QCOMPARE(cubit_->state().items.first().title, QString("Singly linked lists"));
    // "a" is already held, so this removes it. The title passed along plays no part in finding it.
    hook.toggle("a", "Arrays");
    QCOMPARE(hook.markers->value(), QSet<QString>{"b"});
    hook.dispose();
  }

  void savedMomentsAreLabelledByTheirTime_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("75 s") << 75 << "1:15 • CS201 • Unit 2";
    QTest::newRow("5 s") << 5 << "0:05 • CS201 • Unit 2";
    QTest::newRow("0 s") << 0 << "0:00 • CS201 • Unit 2";
    // Minutes are not carried into hours: 3725 s is 62 × 60 + 5, so the label reads 62:05. Seconds
    // are padded to two digits, minutes are not, as 0:05 shows.
    QTest::newRow("no hours") << 3725 << "62:05 • CS201 • Unit 2";
  }
  void savedMomentsAreLabelledByTheirTime() {
    QFETCH(int, seconds);
    QFETCH(QString, subtitle);
    // No list has been loaded here: saving has to work on a cubit still in its initial state.
    VideoBookmarkHook hook = videoBookmarks(cubit_, {.courseId = "c1", .unitId = "u2", .where = "CS201 • Unit 2"});
    hook.save({.id = "v1", .title = "Stacks", .url = "https://media.example/v1.mp4"}, seconds);
    // The marker keeps the plain count of seconds, such as "75", while the subtitle has the
    // readable 1:15. The marker is what locates the moment, so it must not take the label's form.
    QCOMPARE(cubit_->state().items, (QList<Bookmark>{{.kind = BookmarkKind::video,
                                                      .courseId = "c1",
                                                      .unitId = "u2",
                                                      .resourceId = "v1",
                                                      .marker = QString::number(seconds),
                                                      .title = "Stacks",
                                                      .subtitle = subtitle}}));
    hook.dispose();
  }

  // A video keeps one saved moment: saving it again, at any second, removes the one it has.
  // Markers count a video saved anywhere, in another unit too.
  void aVideoKeepsOneSavedMoment() {
    // v9 was saved in unit u7, while the hook below is for u2; its marker must show all the same.
    start({videoAt("v9", "40", "u7"), videoAt("v1", "95")});
    VideoBookmarkHook hook = videoBookmarks(cubit_, {.courseId = "c1", .unitId = "u2", .where = "CS201 • Unit 2"});
    QCOMPARE(hook.markers->value(), (QSet<QString>{"v9", "v1"}));
    // v1 is held at second 95, so saving at 12 takes that moment out and adds nothing.
    hook.save({.id = "v1", .title = "Stacks"}, 12);
    QCOMPARE(cubit_->state().items, QList<Bookmark>{videoAt("v9", "40", "u7")});
    QCOMPARE(hook.markers->value(), QSet<QString>{"v9"});
    // The removal names the held marker, 95, and not the 12 just asked for. Sending 12 would name
    // a place that was never saved.
    QCOMPARE(repo_->calls, QStringList{"remove video|v1|95"});
    // With nothing held for v1 any more, the same call now saves.
    hook.save({.id = "v1", .title = "Stacks"}, 12);
    QCOMPARE(hook.markers->value(), (QSet<QString>{"v1", "v9"}));

    // The video cards save through the same rule, with their own marker.
    QCoro::waitFor(toggleVideo(*cubit_, videoAt("v9", "0")));
    // v9 was held at 40 in u7 and toggled here as 0 in u2. Neither the second nor the unit had to
    // match for it to be removed.
    QCOMPARE(hook.markers->value(), QSet<QString>{"v1"});
    hook.dispose();
  }

  void aDisposedHookHearsNothing() {
    PdfBookmarkHook hook = notesBookmarks(cubit_, {.courseId = "c1", .noteId = "n1", .unitId = "u1"});
    QSignalSpy told(hook.markers.get(), &ValueNotifierBase::changed);
    // Disposing comes before any change, so the value stays the empty set it had. The notifier
    // itself is still read below, so it has to outlive the disposal.
    hook.dispose();
    cubit_->add(notesAt("n1", "4"));
    cubit_->remove(notesAt("n1", "4"));
    // Leaves one bookmark of n1 held at the end. Without it the list would be empty again, and an
    // empty marker set would not show that the hook had stopped following.
    cubit_->add(notesAt("n1", "8"));
    QCOMPARE(told.size(), 0);
    QVERIFY(hook.markers->value().isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestBookmarkHooks)

}  // namespace tst_bookmark_hooks

#include "tst_bookmark_hooks.moc"
