// A student watches a lesson: from the unit page's videos the player opens and plays the generated
// clip the devserver serves, Space pauses it, the moment is saved, the player closes, and the saved
// moment reopens the player from the favourites at that second. Where this machine's media backend
// cannot decode the clip, the player's failure view is checked and closed instead. The real app
// against the identity emulator and the devserver, driven with real mouse and keyboard events.
// Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "app/features/video/presentation/video_player_page.h"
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

class TestVideoScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  VideoPlayerPage* player() {
    AppRouter& router = app_.router();
    return qobject_cast<VideoPlayerPage*>(router.pageAt(router.depth() - 1));
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("video%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email, "video-secret-1").isEmpty());
    const QJsonObject student{{"email", email},
                              {"name", "Meera"},
                              {"roll_no", "21CS1091"},
                              {"enrolled", QJsonArray{"ds-101"}},
                              {"purchased", QJsonArray{"ds-101"}}};
    QVERIFY(backend_.addStudent(student));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "video-secret-1"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void aLessonPlaysPausesIsSavedAndReopensAtItsMoment() {
    app_.router().go("/subject/resources/ds-101/u1?tab=videos");
    QVERIFY(app_.waitForSettled("videoCard0"));
    QVERIFY(app_.click("videoCard0"));
    QTRY_COMPARE(app_.location(), QString("/video-player"));
    QVERIFY(app_.waitFor("videoPlayerScreen"));
    VideoPlayerPage* page = player();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->status() != VideoPlayerPage::Loading, 15000);
    QCOMPARE(app_.find("playerTitle")->property("text").toString(), QString("Arrays"));

    if (page->status() == VideoPlayerPage::Failed) {
      std::fprintf(stderr, "the media backend cannot play the clip here: checking the failure view\n");
      QVERIFY(app_.waitFor("videoFailed"));
      QVERIFY(app_.click("videoFailedClose"));
      QTRY_COMPARE(app_.location(), QString("/subject/resources/ds-101/u1?tab=videos"));
      return;
    }

    // Playing: the clock moves on. Space pauses and the controls stay.
    QTRY_VERIFY_WITH_TIMEOUT(page->controller()->value().positionMs >= 2000, 15000);
    app_.pressKey(Qt::Key_Space);
    QTRY_VERIFY(!page->controller()->value().playing);
    QVERIFY(page->controlsVisible());
    QCOMPARE(page->playIcon(), VideoPlayerPage::Play);
    const int second = int(page->controller()->value().positionMs / 1000);
    QVERIFY(app_.click("videoBookmark"));
    QTRY_VERIFY(page->bookmarked());
    QVERIFY(app_.click("videoClose"));
    QTRY_COMPARE(app_.location(), QString("/subject/resources/ds-101/u1?tab=videos"));
    QVERIFY(app_.waitUntilGone("videoPlayerScreen"));

    // The saved moment, from the favourites: the player opens at that second.
    app_.router().go("/favourites");
    QTRY_COMPARE(app_.location(), QString("/favourites"));
    if (!app_.waitForSettled("favouriteRow0", 20000)) {
      for (const char* name :
           {"favouritesScreen", "favouritesSpinner", "favouritesError", "favouritesEmpty", "favouritesList"})
        std::fprintf(stderr, "%s: %s\n", name, app_.find(name) && app_.find(name)->isVisible() ? "shown" : "not shown");
      QFAIL("no saved moment on the favourites page");
    }
    QVERIFY(app_.click("favouriteRow0"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/video-player"), 15000);
    page = player();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->status() == VideoPlayerPage::Ready, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(page->controller()->value().positionMs >= second * 1000, 15000);
    QVERIFY(page->bookmarked());
    QVERIFY(app_.click("videoClose"));
    QVERIFY(app_.waitUntilGone("videoPlayerScreen"));
  }
};

VELMORA_E2E_MAIN(TestVideoScenario)
#include "tst_video_scenario.moc"
