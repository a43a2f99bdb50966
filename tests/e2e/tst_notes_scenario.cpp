// A student opens a unit's notes from a notes target of the unit page, jumps to a section from
// the contents, saves the page, closes the notes (back on the unit page), and reopens the saved
// page from the favourites: the viewer opens at that page. The real app against the identity
// emulator and the devserver (which generates the notes document with its outline), driven with
// real mouse and keyboard events. Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "app/features/bookmarks/domain/resource_target.h"
#include "app/features/notes/presentation/pdf_viewer_page.h"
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
    QVERIFY(backend_.addStudent(student));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "notes-secret-1"));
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
    QTRY_VERIFY(app_.location().startsWith("/subject/resources/ds-101/u1"));
    // The reading earned mudras: their celebration comes over the unit page and is left.
    QVERIFY(app_.waitFor("celebration", 15000));
    QTRY_VERIFY_WITH_TIMEOUT(app_.find("continueBand") && app_.find("continueBand")->opacity() >= 0.5, 15000);
    QVERIFY(app_.click("continueBand"));
    QVERIFY(app_.waitUntilGone("celebration"));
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
