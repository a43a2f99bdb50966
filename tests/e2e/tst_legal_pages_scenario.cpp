// A new student on the sign-up screen opens the terms and the privacy policy from its legal line:
// while the website is up its own page shows; while it is down, the copy shipped with the app
// shows instead, without a spinner left turning. The real app against the identity emulator and
// the devserver; what the web view shows is read from the loaded document itself. Any QML warning
// fails the run.
#include "app/core/router/app_router.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QtTest>

using namespace velmora::test;

namespace {

struct Shown {
  QString title;  // the document's own title
  QString text;   // the text of its body
};

// Reads the document in the web view through a script of our own, in a world apart from the
// page's (the page itself runs no scripts).
Shown readShown(QQuickItem* web) {
  QQmlComponent reader(qmlEngine(web));
  reader.setData(R"(
import QtQml
QtObject {
    property var view
    property string text
    property bool done: false
    function read() {
        view.runJavaScript("document.body ? document.body.innerText : ''", 1,
                           function(result) { text = String(result); done = true; });
    }
})",
                 QUrl());
  std::unique_ptr<QObject> probe(reader.createWithInitialProperties({{"view", QVariant::fromValue(web)}}));
  if (!probe) {
    qWarning("%s", qPrintable(reader.errorString()));
    return {};
  }
  QMetaObject::invokeMethod(probe.get(), "read");
  if (!QTest::qWaitFor([&] { return probe->property("done").toBool(); }, 10000)) return {};
  return {web->property("title").toString(), probe->property("text").toString()};
}

}  // namespace

class TestLegalPagesScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QString email_;

  // Clicks the link of the sign-up screen's legal line that leads to `href`.
  bool clickLegalLink(const QString& href) {
    const QString link = href == "terms" ? QStringLiteral("termsLink") : QStringLiteral("privacyLink");
    return app_.waitFor(link) && app_.click(link);
  }

  // Waits until the legal page has loaded something and its spinner has gone; what it shows.
  Shown openedDocument() {
    QQuickItem* web = app_.waitFor("legalWeb", 15000);
    if (!web) return {};
    if (!QTest::qWaitFor([web] { return !web->property("loading").toBool(); }, 15000)) return {};
    if (!app_.waitUntilGone("legalSpinner", 15000)) return {};
    return readShown(web);
  }

  bool backToSignUp() {
    if (!app_.click("backButton")) return false;
    return QTest::qWaitFor([this] { return app_.location() == "/signup"; }, 5000) && app_.waitUntilGone("legalWeb");
  }

  // Every page of the website fails the way `fault` says, until `websiteBack`.
  void websiteFails(const char* fault) {
    QCOMPARE(httpCall("POST", backend_.devserver().apiOrigin() + "/_dev/faults", fault).status, 204);
  }
  void websiteBack() { QCOMPARE(httpCall("DELETE", backend_.devserver().apiOrigin() + "/_dev/faults").status, 204); }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    // A fresh address, so that a run against an emulator that has seen this test still signs up.
    email_ = QStringLiteral("meera.%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email_, "meera-secret-1").isEmpty());
    warmUpWebEngine();
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));

    // Signed in without a student record: the sign-up screen, where the legal line is.
    QVERIFY(app_.signInWithEmail(email_, "meera-secret-1"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/signup"), 15000);
  }

  void cleanup() { VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_); }

  void websiteUpShowsTheWebsitesPage() {
    QVERIFY(clickLegalLink("terms"));
    QTRY_COMPARE(app_.location(), QString("/profile/terms"));
    QCOMPARE(app_.waitFor("legalTitle")->property("text").toString(), QString("Terms & Conditions"));
    const Shown shown = openedDocument();
    QCOMPARE(shown.title, QString("Terms & Conditions — Velmora"));
    QVERIFY2(shown.text.contains("Last updated: 1 December 2026"), qPrintable(shown.text));
    QVERIFY(backToSignUp());
  }

  void websiteDownShowsTheShippedCopies() {
    // The connection breaks off mid-answer.
    websiteFails(R"({"origin":"web","path":"*","drop":true})");
    QVERIFY(clickLegalLink("privacy"));
    QTRY_COMPARE(app_.location(), QString("/profile/privacy"));
    QCOMPARE(app_.waitFor("legalTitle")->property("text").toString(), QString("Privacy Policy"));
    Shown shown = openedDocument();
    QCOMPARE(shown.title, QString("Velmora — Privacy Policy"));
    QVERIFY2(shown.text.contains("This policy explains what Velmora collects"), qPrintable(shown.text));
    QVERIFY(backToSignUp());
    websiteBack();

    // The site answers, but only that it is unavailable.
    websiteFails(R"({"origin":"web","path":"*","status":503})");
    QVERIFY(clickLegalLink("terms"));
    QTRY_COMPARE(app_.location(), QString("/profile/terms"));
    shown = openedDocument();
    QCOMPARE(shown.title, QString("Velmora — Terms & Conditions"));
    QVERIFY2(shown.text.contains("These terms apply to your use of the Velmora study app"), qPrintable(shown.text));
    QVERIFY(backToSignUp());
    websiteBack();
  }
};

VELMORA_E2E_MAIN(TestLegalPagesScenario)
#include "tst_legal_pages_scenario.moc"
