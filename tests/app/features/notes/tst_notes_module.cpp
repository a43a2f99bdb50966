// The notes module's opener: what other pages (the unit page) get from the registry pushes the
// notes viewer with the request as the location's extra, and leaves the bookmark hook to it.
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/di/injection.h"
#include "app/core/media/study_viewers.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"

#include <QtTest>

using namespace velmora;

class TestNotesModule : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::isolateUserFolders(); }

  void theOpenerPushesTheNotesViewer() {
    AppContext app;
    QCoro::waitFor(configureDependencies(app, appModules()));
    QVERIFY(app.sl.isRegistered<PdfViewerOpener>());
    const auto opener = app.sl.get<PdfViewerOpener>();
    QCOMPARE(opener, app.sl.get<PdfViewerOpener>());

    test::FakePageContext pages;
    int disposed = 0;
    PdfViewerRequest request{.title = "Stacks", .url = "https://media.test/stacks.pdf", .initialPage = 4};
    request.contents = {{"Push and pop", 3, 1}};
    request.bookmarks = PdfBookmarkHook{nullptr, nullptr, [&disposed] { ++disposed; }};
    QCoro::waitFor(opener->openPdf(pages, request));

    QCOMPARE(pages.pushed, QStringList{"/notes"});
    const auto args = pages.pushedExtras.value(0).value<PdfViewerArgs>();
    QCOMPARE(args.title, QString("Stacks"));
    QCOMPARE(args.url, QString("https://media.test/stacks.pdf"));
    QCOMPARE(args.initialPage, 4);
    QCOMPARE(args.contents, request.contents);
    QVERIFY(args.bookmarks.has_value());
    QCOMPARE(disposed, 0);
  }
};

QTEST_GUILESS_MAIN(TestNotesModule)
#include "tst_notes_module.moc"
