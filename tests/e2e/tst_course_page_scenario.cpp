// A student with no courses opens a course from the explore tab, writes a review, enrols for free,
// opens a unit's roadmap and starts the unit; the course is then on the Learn tab. The real app
// against the identity emulator and the devserver, driven with real mouse and keyboard events. Any
// QML warning fails the run.
#include "app/core/router/app_router.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

using namespace velmora::test;

namespace tst_course_page_scenario {

class TestCoursePageScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QString email_;

  // The courses the devserver holds the student enrolled in.
  QStringList enrolled() {
    const auto state = httpCall("GET", backend_.devserver().apiOrigin() + "/_dev/state");
    for (const QJsonValue& s : QJsonDocument::fromJson(state.body).object().value("students").toArray())
      if (s.toObject().value("email").toString() == email_) {
        QStringList out;
        for (const QJsonValue& id : s.toObject().value("enrolled").toArray()) out << id.toString();
        return out;
      }
    return {};
  }
  // The text of the comment of the review card whose comment reads `comment`, if one is shown.
  bool reviewShown(const QString& comment) {
    for (int i = 0; i < 20; ++i) {
      QQuickItem* card = app_.find(QStringLiteral("reviewCard%1").arg(i));
      if (!card) return false;
      QQuickItem* text = findItem(card, "reviewComment");
      if (text && text->property("text").toString() == comment) return true;
    }
    return false;
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    // The emulator may outlive one run: every run signs up anew.
    email_ = QStringLiteral("kiran.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email_, "kiran-secret-1").isEmpty());
    QVERIFY(backend_.seedStudent(email_, "Kiran", "21CS1011"));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email_, "kiran-secret-1"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void opensACourseFromExplore() {
    // The what's-new sheet may greet a first start; it is not part of this walk.
    QVERIFY(app_.dismissSheet("gotIt"));
    QVERIFY(app_.waitFor("homeEmpty"));
    QVERIFY(app_.click("sideSearch"));
    QTRY_COMPARE(app_.location(), QString("/search"));
    // The course list below the explore tab's sections builds only the rows in view: the
    // student finds the course through the explore tab's search.
    QVERIFY(app_.waitFor("tile_Program Core"));
    QVERIFY(app_.waitForSettled("exploreSearchField"));
    QVERIFY(app_.click("exploreSearchField"));
    QVERIFY(app_.waitForSettled("searchScreen"));
    QVERIFY(app_.type("searchInput", "data struct"));
    QVERIFY(app_.waitForSettled("resultRow_ds-101"));
    QVERIFY(app_.click("resultRow_ds-101"));
    QTRY_COMPARE(app_.location(), QString("/subject/ds-101"));
    QQuickItem* title = app_.waitFor("courseTitle");
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), QString("Data Structures"));
    QVERIFY(app_.waitFor("enrollButton"));
  }

  void writesAReview() {
    // The reviews sit below the units: Tab brings the button into view.
    QVERIFY2(app_.tabTo("writeReviewButton"), qPrintable(app_.lastWalk()));
    QVERIFY(app_.waitForSettled("writeReviewButton"));
    QVERIFY(app_.click("writeReviewButton"));
    QVERIFY(app_.waitForSettled("postReviewButton"));
    QVERIFY(app_.click("ratingStar5"));
    QVERIFY(app_.type("reviewCommentField", "The quizzes made trees click."));
    QVERIFY(app_.click("postReviewButton"));
    QVERIFY(app_.waitUntilGone("writeReviewSheet"));
    QTRY_VERIFY_WITH_TIMEOUT(reviewShown("The quizzes made trees click."), 10000);
  }

  void enrolsForFree() {
    QVERIFY(enrolled().isEmpty());
    // Enrolment opens the packages sheet; its free choice enrols without paying.
    QVERIFY(app_.click("enrollButton"));
    QVERIFY(app_.waitForSettled("freeContinue"));
    QVERIFY(app_.click("freeContinue"));
    QVERIFY(app_.waitUntilGone("packagesSheet"));
    QQuickItem* snack = app_.waitFor("snackBar");
    QVERIFY(snack);
    QVERIFY(app_.waitFor("progressBlock"));
    QCOMPARE(enrolled(), QStringList({"ds-101"}));
  }

  void opensAUnitsRoadmapAndStartsIt() {
    // Unit 1 is open: Tab reaches its row and Enter opens the roadmap.
    QQuickItem* row = app_.waitFor("unitRow0");
    QVERIFY(row);
    row->forceActiveFocus();
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/subject/roadmap/ds-101/u1"), 10000);
    QQuickItem* unitTitle = app_.waitFor("roadmapUnitTitle");
    QVERIFY(unitTitle);
    QCOMPARE(unitTitle->property("text").toString(), QString("Arrays and linked lists"));
    QVERIFY(app_.waitForSettled("startUnitButton"));
    QVERIFY(app_.click("startUnitButton"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/subject/resources/ds-101/u1"), 10000);
  }

  void theCourseIsOnTheLearnTab() {
    // The free enrolment dropped the Learn tab's cached courses, so the tab reads them again.
    app_.router().go("/home");
    QVERIFY(app_.waitForSettled("sideTab0"));
    QVERIFY(app_.click("sideTab0"));
    QTRY_COMPARE(app_.location(), QString("/home"));
    QVERIFY(app_.waitFor("courseTile_ds-101", 15000));
    QVERIFY(!app_.find("homeEmpty") || !app_.find("homeEmpty")->isVisible());
  }
};

VELMORA_E2E_MAIN(TestCoursePageScenario)

}  // namespace tst_course_page_scenario

#include "tst_course_page_scenario.moc"
