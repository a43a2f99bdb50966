// A student opens a unit's notes, jumps to a section from the contents, saves the page, closes the
// notes, and reopens the saved page from the favourites: the viewer opens at that page. The real
// app against the identity emulator and the devserver (which generates the notes document with
// its outline), driven with real mouse and keyboard events. Any QML warning fails the run.
//
// The unit resources page, which opens the notes, is not built yet: the resources route here
// carries out a "notes" target the way that page is to (the unit from the courses feature, the
// notes hook from the bookmarks, `openPdf`), and nothing more.
#include "app/core/di/app_context.h"
#include "app/core/media/pdf_viewer.h"
#include "app/core/router/app_router.h"
#include "app/core/router/placeholder_page.h"
#include "app/core/router/screen_url.h"
#include "app/core/utils/detached.h"
#include "app/features/bookmarks/domain/resource_target.h"
#include "app/features/bookmarks/presentation/bookmark_hooks.h"
#include "app/features/notes/presentation/pdf_viewer_page.h"
#include "app/features/subject/domain/subject_use_cases.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

using namespace velmora;
using namespace velmora::test;

namespace {

// Opens the note a "notes" target names, at its page, as the unit resources page will.
QCoro::Task<void> openNoteOf(AppContext* app, QString courseId, QString unitId, ResourceTarget target) {
  auto read = app->sl.get<GetUnitResources>()->call({courseId, unitId});
  const Result<UnitResources> unit = co_await std::move(read);
  if (!unit.isOk() || unit.value().notes.isEmpty()) co_return;
  NoteItem note = unit.value().notes.first();
  for (const NoteItem& n : unit.value().notes)
    if (n.id == target.id) note = n;
  const QString where =
      unit.value().course.code() + QStringLiteral(" • Unit ") + QString::number(unit.value().unit.index);
  PdfViewerArgs args{.title = note.title, .url = note.url};
  for (const TocEntry& t : note.toc) args.contents << PdfContentsEntry{t.title, t.page, t.level};
  args.initialPage = std::max(1, target.extra.toInt());
  args.previewPages = note.previewPages;
  args.unitIndex = unit.value().unit.index;
  args.bookmarks = notesBookmarks(app->sl.get<BookmarksCubit>(), {courseId, note.id, note.title, unitId, where});
  auto opened = openPdf(app->pages(), std::move(args));
  co_await std::move(opened);
}

}  // namespace

class TestNotesScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  PdfViewerPage* viewer() {
    AppRouter& r = app_.router();
    return r.depth() > 0 ? qobject_cast<PdfViewerPage*>(r.pageAt(r.depth() - 1)) : nullptr;
  }
  QString counter() {
    QQuickItem* text = app_.find("pdfPageCounterText");
    return text && text->isVisible() ? text->property("text").toString() : QString();
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("notes%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email, "notes-secret-1").isEmpty());
    const QJsonObject student{{"email", email},
                              {"name", "Ravi"},
                              {"roll_no", "21CS1090"},
                              {"enrolled", QJsonArray{"ds-101"}},
                              {"purchased", QJsonArray{"ds-101"}}};
    QCOMPARE(httpCall("POST", backend_.devserver().apiOrigin() + "/_dev/students",
                      QJsonDocument(student).toJson(QJsonDocument::Compact))
                 .status,
             201);
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    AppContext* app = app_.app();
    app_.router().setPage(QStringLiteral("/subject/resources/:courseId/:unitId"),
                          qmlScreen("Velmora", "PlaceholderScreen"), [app](const RouteMatch& m) {
                            auto* page = new PlaceholderPage(m.location.text, QStringLiteral("ResourcesPage"));
                            if (auto target = ResourceTarget::parse(m.query(QStringLiteral("open")));
                                target && target->kind == QLatin1String("notes"))
                              detached(openNoteOf(app, m.param("courseId"), m.param("unitId"), *target));
                            return page;
                          });
    QVERIFY(app_.signInWithEmail(email, "notes-secret-1"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 15000);
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void openJumpSaveAndReopen() {
    // The unit's notes open at their first page, with the contents docked.
    app_.router().go(ResourceTarget::route("ds-101", "u1", {.open = ResourceTarget{"notes", "ds-101-u1-notes", ""}}));
    QVERIFY(app_.waitFor("pdfViewerScreen", 15000));
    QTRY_COMPARE_WITH_TIMEOUT(counter(), QString("1 / 5"), 15000);
    QVERIFY(app_.waitForSettled("pdfContentsRow3"));

    // The third section, from the contents.
    QVERIFY(app_.click("pdfContentsRow3"));
    QTRY_COMPARE(counter(), QString("4 / 5"));

    // Saved from the bar; the icon fills once the bookmark is in.
    QQuickItem* bookmark = app_.waitForSettled("pdfBookmarkButton");
    QVERIFY(bookmark);
    QVERIFY(!viewer()->bookmarked());
    QVERIFY(app_.click("pdfBookmarkButton"));
    QTRY_VERIFY(viewer()->bookmarked());

    // Closed, then reopened from the favourites at that page.
    QVERIFY(app_.click("pdfCloseButton"));
    QTRY_VERIFY(!app_.find("pdfViewerScreen") || !app_.find("pdfViewerScreen")->isVisible());
    app_.router().go("/favourites");
    QVERIFY(app_.waitFor("favouritesList"));
    QTRY_VERIFY(app_.find("favouriteRow0"));
    QQuickItem* title = findItem(app_.find("favouriteRow0"), "favouriteTitle");
    QTRY_COMPARE(title->property("text").toString(), QString("1.3 Doubly linked lists (page 4)"));
    QVERIFY(app_.waitForSettled("favouriteRow0", 15000));
    QVERIFY(app_.click("favouriteRow0"));
    QVERIFY(app_.waitFor("pdfViewerScreen", 15000));
    QTRY_COMPARE_WITH_TIMEOUT(counter(), QString("4 / 5"), 15000);
    QTRY_VERIFY(viewer() && viewer()->bookmarked());
  }
};

VELMORA_E2E_MAIN(TestNotesScenario)
#include "tst_notes_scenario.moc"
