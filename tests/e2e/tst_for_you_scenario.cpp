// A student asks home for help and lands on the For you dashboard at its relax row, opens a relax
// exercise from a card, comes back, opens the featured revision item into its unit, then opens
// the weekly plan, picks a day and opens one of its activities. The real app against the identity
// emulator and the devserver (the demo student's dashboard and plan), driven with real mouse and
// keyboard events. Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QtTest>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

using namespace velmora::test;

class TestForYouScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  bool clickWhenSettled(const char* name) { return app_.waitForSettled(name) && app_.click(name); }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("foryou%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email, "foryou-secret-1").isEmpty());
    // A student with the demo student's dashboard and plan.
    QFile demo(sourceDir() + "/devserver/data/demo_student.json");
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QJsonObject documents = QJsonDocument::fromJson(demo.readAll()).object();
    const QJsonObject student{
        {"email", email},
        {"name", "Meera"},
        {"roll_no", "21CS1078"},
        {"enrolled", QJsonArray{"ds-101"}},
        {"documents", QJsonObject{{"for_you", documents.value("for_you")}, {"plan", documents.value("plan")}}}};
    QVERIFY(backend_.addStudent(student));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "foryou-secret-1"));
    QVERIFY(app_.dismissSheet("gotIt"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void helpLeadsToTheRelaxRow() {
    QVERIFY(clickWhenSettled("paneHelp"));
    QTRY_COMPARE(app_.location(), QString("/for-you?focus=relax"));
    // The dashboard scrolls once to its relax row; the first card is then in view.
    QQuickItem* card = app_.waitForSettled("relaxCard0", 15000);
    QVERIFY(card);
    QTRY_VERIFY(card->mapToScene({0, card->height()}).y() <= app_.window()->height());
    QVERIFY(app_.click("relaxCard0"));
    QTRY_COMPARE(app_.location(), QString("/relax/box_breathing"));
    QVERIFY(app_.waitForSettled("boxGame"));
    app_.router().pop();
    QTRY_COMPARE(app_.location(), QString("/for-you?focus=relax"));
  }

  void theFeaturedRevisionOpensItsUnit() {
    QVERIFY(app_.click("sideTab1"));
    QTRY_COMPARE(app_.location(), QString("/for-you"));
    QVERIFY(clickWhenSettled("revisionCard0"));
    QTRY_COMPARE(app_.location(), QString("/subject/resources/ds-101/u2?tab=importantQuestions"));
    app_.router().pop();
    QTRY_COMPARE(app_.location(), QString("/for-you"));
  }

  void thePlanOpensAnActivityOfTheChosenDay() {
    QVERIFY(clickWhenSettled("viewFullPlan"));
    QTRY_COMPARE(app_.location(), QString("/plan"));
    QVERIFY(clickWhenSettled("dayChip1"));
    QQuickItem* summary = app_.waitFor("planDaySummary");
    QVERIFY(summary);
    QTRY_COMPARE(summary->property("text").toString(), QString("2 things • about 28 min"));
    // The second task of the day with the keyboard.
    QVERIFY(app_.waitForSettled("planTask1"));
    app_.find("planTask1")->forceActiveFocus(Qt::TabFocusReason);
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/subject/resources/dbms-202/u2?tab=importantQuestions"));
    app_.router().pop();
    QTRY_COMPARE(app_.location(), QString("/plan"));
    QVERIFY(clickWhenSettled("planTask0"));
    QTRY_COMPARE(app_.location(), QString("/subject/resources/dbms-202/u2?open=video%3Adbms-202-u2-v1%3A"));
  }
};

VELMORA_E2E_MAIN(TestForYouScenario)
#include "tst_for_you_scenario.moc"
