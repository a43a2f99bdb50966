// A student signs in and lands on the Learn tab: their courses by category with progress, another
// category, a course opened and left; then, with no courses any more, a course suggested from the
// empty state; last the notifications from the side navigation. The real app against the identity
// emulator and the devserver, driven with real mouse and keyboard events. Any QML warning fails.
#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/view_state/view_cache.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <cstdio>

using namespace velmora::test;

namespace tst_home_scenario {

class TestHomeScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QString email_;
  QJsonObject demo_;

  QString api() { return backend_.devserver().apiOrigin(); }
  QJsonArray requests(const QString& method, const QString& path) {
    const auto all = httpCall("GET", api() + "/_dev/requests").json().array();
    QJsonArray out;
    for (const auto& r : all)
      if (r.toObject().value("method").toString() == method && r.toObject().value("path").toString() == path) out << r;
    return out;
  }
  // The devserver's record of this student (its user id and bound device among it).
  QJsonObject record() {
    for (const auto& s : httpCall("GET", api() + "/_dev/state").json().object().value("students").toArray())
      if (s.toObject().value("email").toString() == email_) return s.toObject();
    return {};
  }
  bool seed(const QJsonArray& enrolled, const QJsonObject& binding = {}) {
    QJsonObject student = binding;
    student.insert("email", email_);
    student.insert("name", "Asha");
    student.insert("roll_no", "21CS1042");
    student.insert("enrolled", enrolled);
    student.insert("progress", demo_.value("progress"));
    student.insert("documents", QJsonObject{{"notifications", demo_.value("notifications")}});
    return backend_.addStudent(student);
  }
  QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    email_ = QStringLiteral("asha.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email_, "asha-secret-1").isEmpty());
    // The demo student's courses, progress and notifications.
    QFile students(sourceDir() + "/devserver/data/students.json");
    QVERIFY(students.open(QIODevice::ReadOnly));
    demo_ = QJsonDocument::fromJson(students.readAll()).array().at(0).toObject();
    QFile documents(sourceDir() + "/devserver/data/demo_student.json");
    QVERIFY(documents.open(QIODevice::ReadOnly));
    demo_.insert("notifications", QJsonDocument::fromJson(documents.readAll()).object().value("notifications"));
    QVERIFY(seed(demo_.value("enrolled").toArray()));

    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email_, "asha-secret-1"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void homeShowsTheStudentsCourses() {
    // The what's-new sheet may greet a first start; it is not part of this walk.
    QVERIFY(app_.dismissSheet("gotIt"));
    QVERIFY(app_.waitFor("homeScreen"));
    QVERIFY(app_.waitFor("courseTile_ds-101"));
    QVERIFY(app_.waitFor("courseTile_dbms-202"));
    QVERIFY(!app_.find("courseTile_ml-310"));
    QCOMPARE(textOf(app_.find("paneTitle")), QString("Ready for war."));
    QCOMPARE(findItem(app_.find("courseTile_ds-101"), "courseRing")->property("percent").toInt(), 42);
    QCOMPARE(requests("GET", "/courses").at(0).toObject().value("query").toObject().value("scope").toString(),
             QString("enrolled"));
  }

  // On a wide window home asks for the wide promotions only, also when it leaves the window for
  // another tab and comes back: a screen off the window keeps its width class.
  void aWideWindowAsksOnlyForTheWidePromotions() {
    QVERIFY(app_.waitForSettled("sideTab3"));
    QVERIFY(app_.click("sideTab3"));
    QTRY_COMPARE(app_.location(), QString("/cart"));
    QTRY_VERIFY(!requests("GET", "/cart").isEmpty());
    QVERIFY(app_.waitForSettled("cartScreen"));
    QVERIFY(app_.click("sideTab0"));
    QTRY_COMPARE(app_.location(), QString("/home"));
    QVERIFY(app_.waitForSettled("courseTile_ds-101"));
    const QJsonArray asked = requests("GET", "/promotions");
    QVERIFY(!asked.isEmpty());
    for (const auto& r : asked)
      QCOMPARE(r.toObject().value("query").toObject().value("surface").toString(), QString("desktop"));
  }

  void anotherCategoryAndACourse() {
    QVERIFY(app_.waitForSettled("categoryTab_Program Elective"));
    QVERIFY(app_.click("categoryTab_Program Elective"));
    QVERIFY(app_.waitFor("courseTile_ml-310"));
    QVERIFY(!app_.find("courseTile_ds-101"));
    // Into the course with the keyboard: Tab to its tile, then Enter.
    QQuickItem* tile = app_.find("courseTile_ml-310");
    for (int i = 0; i < 40 && !tile->hasActiveFocus(); ++i) app_.pressKey(Qt::Key_Tab);
    QVERIFY(tile->hasActiveFocus());
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/subject/ml-310"));
    app_.router().pop();
    QTRY_COMPARE(app_.location(), QString("/home"));
    // The same category is still selected.
    QVERIFY(app_.waitFor("courseTile_ml-310"));
  }

  void withoutCoursesASuggestionIsSent() {
    // The student's courses go (their record keeps its user and device); a removal of the view
    // cache's "home" entry, as after a payment, reloads the tab in place.
    const QJsonObject now = record();
    QVERIFY(seed(QJsonArray{}, QJsonObject{{"uid", now.value("uid")}, {"device_id", now.value("device_id")}}));
    app_.app()->cache().remove(QStringLiteral("home"));
    QVERIFY(app_.waitFor("homeEmpty"));
    QVERIFY(app_.waitForSettled("suggestPill"));
    QVERIFY(app_.click("suggestPill"));
    QVERIFY(app_.waitForSettled("suggestSheet"));
    QVERIFY(app_.waitFor("subjectRow1"));
    QVERIFY(app_.click("subjectRow1"));  // Compiler Design
    QVERIFY(app_.type("suggestInput", "Robotics"));
    QVERIFY(app_.click("suggestSend"));
    QTRY_COMPARE(textOf(app_.find("suggestTitle")), QString("Thank you!"));
    const QJsonArray sent = requests("POST", "/course-suggestions");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(sent[0].toObject().value("body").toString().toUtf8()).object(),
             (QJsonObject{{"subjects", QJsonArray{"Compiler Design"}}, {"text", "Robotics"}}));
    QVERIFY(app_.click("suggestSend"));  // "Done"
    QVERIFY(app_.waitUntilGone("modalSheet"));
  }

  void notificationsFromTheSideNavigation() {
    QVERIFY(app_.click("sideNotifications"));
    QTRY_COMPARE(app_.location(), QString("/notifications"));
    QVERIFY(app_.waitFor("notificationTile3"));
    QCOMPARE(textOf(findItem(app_.find("notificationTile0"), "notificationTitle")),
             QString("New notes in Data Structures"));
    QCOMPARE(app_.find("notificationTile0")->opacity(), 1.0);
    QCOMPARE(app_.find("notificationTile2")->opacity(), 0.3);
  }
};

VELMORA_E2E_MAIN(TestHomeScenario)

}  // namespace tst_home_scenario

#include "tst_home_scenario.moc"
