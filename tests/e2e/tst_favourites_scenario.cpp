// A student with saved places (the demo student's bookmarks) opens the favourites: the list shows
// every kind, a tap on a saved notes page opens the unit's resources at that page, coming back
// shows the list fetched again, and a question removed with the keyboard is gone for good. The
// real app against the identity emulator and the devserver, driven with real mouse and keyboard
// events. Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

using namespace velmora::test;

namespace tst_favourites_scenario {

class TestFavouritesScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QJsonArray saved_;

  QJsonArray requests(const QString& method, const QString& path) {
    const auto all = httpCall("GET", backend_.devserver().apiOrigin() + "/_dev/requests").json().array();
    QJsonArray out;
    for (const auto& r : all)
      if (r.toObject().value("method").toString() == method && r.toObject().value("path").toString() == path) out << r;
    return out;
  }
  int shownRows() {
    int n = 0;
    for (int i = 0; i < 20; ++i)
      if (QQuickItem* row = app_.find(QStringLiteral("favouriteRow%1").arg(i)); row && row->isVisible()) ++n;
    return n;
  }
  QQuickItem* inRow(int index, const char* name) {
    return findItem(app_.find(QStringLiteral("favouriteRow%1").arg(index)), name);
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("fav%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email, "fav-secret-1").isEmpty());
    // A student who has saved what the demo student has.
    QFile demo(sourceDir() + "/devserver/data/demo_student.json");
    QVERIFY(demo.open(QIODevice::ReadOnly));
    saved_ = QJsonDocument::fromJson(demo.readAll()).object().value("bookmarks").toArray();
    QCOMPARE(saved_.size(), 6);
    const QJsonObject student{{"email", email},
                              {"name", "Meera"},
                              {"roll_no", "21CS1077"},
                              {"enrolled", QJsonArray{"ds-101"}},
                              {"purchased", QJsonArray{"ds-101"}},
                              {"documents", QJsonObject{{"bookmarks", saved_}}}};
    QVERIFY(backend_.addStudent(student));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "fav-secret-1"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void theListShowsEveryKind() {
    app_.router().go("/favourites");
    QVERIFY(app_.waitFor("favouritesList"));
    QTRY_COMPARE(shownRows(), 6);
    QCOMPARE(findItem(inRow(1, "favouriteCard"), "favouriteTitle")->property("text").toString(),
             saved_[1].toObject().value("title").toString());
  }

  void aSavedPageOpensWhereItWasSaved() {
    QVERIFY(app_.waitForSettled("favouriteRow1"));
    // Home reads the bookmarks as well, so the favourites' own reads are counted from here.
    const qsizetype reads = requests("GET", "/bookmarks").size();
    QVERIFY(app_.click("favouriteRow1"));
    // The unit's page opens and carries out its target: the notes open above it.
    QTRY_VERIFY(app_.router().depth() >= 3);
    QCOMPARE(app_.router().matchAt(1).location.text,
             QString("/subject/resources/ds-101/u1?open=notes%3Ads-101-u1-notes%3A2"));
    // Back on the favourites, the list was fetched again.
    while (app_.router().depth() > 1) app_.router().pop();
    QVERIFY(app_.waitFor("favouritesList"));
    QTRY_COMPARE(requests("GET", "/bookmarks").size(), reads + 1);
    QCOMPARE(shownRows(), 6);
  }

  void aQuestionRemovedWithTheKeyboardIsGone() {
    // Opening the saved page earned mudras: their celebration holds the keyboard until it is left.
    QVERIFY(app_.leaveCelebration());
    // Tab to the question's remove button, then Space.
    QQuickItem* remove = inRow(2, "favouriteRemove");
    QVERIFY(remove);
    for (int i = 0; i < 12 && !remove->hasActiveFocus(); ++i) app_.pressKey(Qt::Key_Tab);
    QVERIFY(remove->hasActiveFocus());
    app_.pressKey(Qt::Key_Space);
    QTRY_COMPARE(shownRows(), 5);
    QTRY_COMPARE(requests("DELETE", "/bookmarks").size(), 1);
    const QJsonObject query = requests("DELETE", "/bookmarks").first().toObject().value("query").toObject();
    QCOMPARE(query, (QJsonObject{{"kind", "important_question"}, {"resource_id", "ds-101-u2-q5-1"}, {"marker", ""}}));

    // A fresh visit reads the server's list: the question stays away.
    const qsizetype reads = requests("GET", "/bookmarks").size();
    app_.router().go("/home");
    app_.router().go("/favourites");
    QVERIFY(app_.waitFor("favouritesList"));
    QTRY_VERIFY(requests("GET", "/bookmarks").size() > reads);
    QTRY_COMPARE(shownRows(), 5);
    for (int i = 0; i < 5; ++i)
      QVERIFY(findItem(inRow(i, "favouriteCard"), "favouriteTitle")->property("text").toString() !=
              saved_[2].toObject().value("title").toString());
  }
};

VELMORA_E2E_MAIN(TestFavouritesScenario)

}  // namespace tst_favourites_scenario

#include "tst_favourites_scenario.moc"
