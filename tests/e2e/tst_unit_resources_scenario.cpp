// A student studies a unit: the resources page opens on its quiz, the three answers go to the
// server as one attempt, the verdict and the mudras' celebration appear, and a saved important
// question reopens the unit from the favourites with that question open; a notes row opens the
// notes viewer, and closing it reports the reading. The real app against the identity emulator
// and the devserver, driven with real mouse and keyboard events. Any QML warning fails the run.
#include "app/core/router/app_router.h"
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

using namespace velmora::test;

namespace tst_unit_resources_scenario {

class TestUnitResourcesScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  QJsonArray requests(const QString& method, const QString& path) {
    const auto all = httpCall("GET", backend_.devserver().apiOrigin() + "/_dev/requests").json().array();
    QJsonArray out;
    for (const auto& r : all)
      if (r.toObject().value("method").toString() == method && r.toObject().value("path").toString() == path) out << r;
    return out;
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("unit%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email, "unit-secret-1").isEmpty());
    const QJsonObject question{{"kind", "important_question"},
                               {"course_id", "ds-101"},
                               {"unit_id", "u2"},
                               {"resource_id", "ds-101-u2-q5-1"},
                               {"marker", ""},
                               {"title", "Compare stacks and queues with an example."},
                               {"subtitle", "Important question • CS201 • Unit 2"}};
    const QJsonObject student{{"email", email},
                              {"name", "Ravi"},
                              {"roll_no", "21CS1090"},
                              {"enrolled", QJsonArray{"ds-101"}},
                              {"purchased", QJsonArray{"ds-101"}},
                              {"documents", QJsonObject{{"bookmarks", QJsonArray{question}}}}};
    QVERIFY(backend_.addStudent(student));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "unit-secret-1"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void theQuizIsTakenAndCelebrated() {
    app_.router().go("/subject/resources/ds-101/u2?tab=quiz");
    QVERIFY(app_.waitForSettled("quizOption_1_0"));
    QCOMPARE(app_.find("quizCount")->property("text").toString(), QString("3 questions"));
    QVERIFY(app_.click("quizOption_1_0"));
    QVERIFY(app_.click("quizOption_2_0"));
    // The last answer with the keyboard.
    app_.find("quizOption_3_0")->forceActiveFocus();
    app_.pressKey(Qt::Key_Space);
    // The verdict comes under the questions, below the fold.
    QTRY_VERIFY(app_.find("quizVerdict") && app_.find("quizVerdict")->isVisible());
    QCOMPARE(app_.find("quizScore")->property("text").toString(), QString("100%"));
    QVERIFY(app_.find("quizAced")->isVisible());
    QCOMPARE(app_.find("quizMudras")->property("text").toString(), QString("+20 mudras"));
    // The attempt went out once with the answers in order; the opening was reported first.
    const QJsonArray attempts = requests("POST", "/courses/ds-101/units/u2/quiz/attempts");
    QCOMPARE(attempts.size(), 1);
    const QJsonArray answers = QJsonDocument::fromJson(attempts[0].toObject().value("body").toString().toUtf8())
                                   .object()
                                   .value("answers")
                                   .toArray();
    QCOMPARE(answers.size(), 3);
    QCOMPARE(answers[0].toObject().value("question_id").toString(), QString("ds-101-u2-quiz-1"));
    QVERIFY(!requests("POST", "/activities").isEmpty());
    // The mudras are celebrated over the page.
    QVERIFY(app_.waitFor("celebration"));
  }

  void aSavedQuestionReopensTheUnit() {
    // The celebration ends with its Continue band; then the favourites.
    QTRY_VERIFY_WITH_TIMEOUT(app_.find("continueBand") && app_.find("continueBand")->opacity() >= 0.5, 15000);
    QVERIFY(app_.click("continueBand"));
    QVERIFY(app_.waitUntilGone("celebration"));
    app_.router().go("/favourites");
    QVERIFY(app_.waitForSettled("favouriteRow0"));
    QVERIFY(app_.click("favouriteRow0"));
    QTRY_COMPARE(
        app_.location(),
        QString("/subject/resources/ds-101/u2?tab=importantQuestions&open=important_question%3Ads-101-u2-q5-1%3A"));
    QQuickItem* answer = app_.waitFor("questionAnswer");
    QVERIFY(answer);
    QTRY_VERIFY(answer->isVisible());
    QVERIFY(answer->property("rich").toBool());
    QTRY_COMPARE(requests("POST", "/activities").size() >= 2, true);
  }

  void aNotesRowOpensTheNotesViewer() {
    app_.router().go("/subject/resources/ds-101/u1?tab=notes");
    QVERIFY(app_.waitForSettled("noteRow0"));
    // The reopened question may have earned mudras: their celebration goes first.
    QVERIFY(app_.leaveCelebration());
    const qsizetype reportsBefore = requests("POST", "/activities").size();
    QVERIFY(app_.click("noteRow0"));
    QVERIFY(app_.waitFor("pdfViewerScreen", 15000));
    QTRY_COMPARE_WITH_TIMEOUT(app_.find("pdfPageCounterText")->property("text").toString(), QString("1 / 5"), 15000);
    QVERIFY(app_.waitForSettled("pdfCloseButton"));
    QVERIFY(app_.click("pdfCloseButton"));
    QVERIFY(app_.waitUntilGone("pdfViewerScreen"));
    QCOMPARE(app_.location(), QString("/subject/resources/ds-101/u1?tab=notes"));
    // The opening is reported once the viewer is closed (after the session's time, when it was
    // long enough to count).
    QTRY_VERIFY(requests("POST", "/activities").size() > reportsBefore);
    const QJsonArray reports = requests("POST", "/activities");
    const QString last = reports.last().toObject().value("body").toString();
    QVERIFY2(last.contains("ds-101-u1-notes"), qPrintable(last));
  }
};

VELMORA_E2E_MAIN(TestUnitResourcesScenario)

}  // namespace tst_unit_resources_scenario

#include "tst_unit_resources_scenario.moc"
