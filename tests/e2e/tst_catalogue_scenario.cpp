// A student browses the demo catalogue: from home to the explore tab, searches it, opens a
// course from the results, goes back, opens a category and a course from it; the real app
// against the identity emulator and the devserver, driven with real mouse and keyboard events.
// Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QDateTime>
#include <QQuickItem>
#include <QtTest>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

using namespace velmora::test;

class TestCatalogueScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    // The emulator may outlive one run: every run signs up anew.
    const QString email = QStringLiteral("meera.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email, "meera-secret-1").isEmpty());
    QVERIFY(backend_.seedStudent(email, "Meera", "21CS1002"));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "meera-secret-1"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void searchTheCatalogueAndOpenACourse() {
    // The what's-new sheet may greet a first start; it is not part of this walk.
    QVERIFY(app_.dismissSheet("gotIt"));
    QVERIFY(app_.click("sideSearch"));
    QTRY_COMPARE(app_.location(), QString("/search"));
    QVERIFY(app_.waitFor("tile_Program Core"));
    QVERIFY(app_.waitForSettled("exploreSearchField"));
    QVERIFY(app_.click("exploreSearchField"));
    QVERIFY(app_.waitForSettled("searchScreen"));
    QVERIFY(app_.waitFor("searchPrompt"));
    QVERIFY(app_.type("searchInput", "data"));
    QVERIFY(app_.waitFor("resultRow_ds-101"));
    QVERIFY(app_.waitFor("resultRow_dbms-202"));
    QVERIFY(!app_.find("resultRow_os-204"));
    QVERIFY(app_.click("resultRow_ds-101"));
    QTRY_COMPARE(app_.location(), QString("/subject/ds-101"));
  }

  void backToExploreAndIntoACategory() {
    app_.router().pop();
    QTRY_COMPARE(app_.location(), QString("/search/find"));
    QVERIFY(app_.waitForSettled("searchBack"));
    QVERIFY(app_.click("searchBack"));
    QTRY_COMPARE(app_.location(), QString("/search"));
    QVERIFY(app_.waitForSettled("tile_Program Elective"));
    QVERIFY(app_.click("tile_Program Elective"));
    QTRY_COMPARE(app_.location(), QString("/search/category"));
    QQuickItem* title = app_.waitFor("categoryTitle");
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), QString("Program Elective"));
    QVERIFY(app_.waitForSettled("categoryCard_ml-310"));
    QVERIFY(app_.click("categoryCard_ml-310"));
    QTRY_COMPARE(app_.location(), QString("/subject/ml-310"));
  }
};

VELMORA_E2E_MAIN(TestCatalogueScenario)
#include "tst_catalogue_scenario.moc"
