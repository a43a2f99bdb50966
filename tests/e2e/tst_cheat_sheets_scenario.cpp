// A student studies a unit's cheat sheets from the unit page: opens its mind map, taps a node,
// saves it as a bookmark from the detail dialog and closes the map, back on the unit page; then
// opens its flash cards, turns the first card and marks it "Revisit", which saves it for
// revisiting, and leaves with the close button. The real app against the identity emulator and the
// devserver, driven with real mouse and keyboard events.
#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "app/features/subject/domain/subject_use_cases.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/settle.h"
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

namespace {
const QString kUnitPage = QStringLiteral("/subject/resources/ds-101/u1");
const QString kCheatSheets = kUnitPage + QStringLiteral("?tab=cheatsheet");
}  // namespace

class TestCheatSheetsScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  // The unit's cheat sheets as the server gives them.
  QList<MindmapItem> mindmaps_;
  QList<Flashcard> flashcards_;

  QJsonArray requests(const QString& method, const QString& path) {
    const auto all = httpCall("GET", backend_.devserver().apiOrigin() + "/_dev/requests").json().array();
    QJsonArray out;
    for (const auto& r : all)
      if (r.toObject().value("method").toString() == method && r.toObject().value("path").toString() == path) out << r;
    return out;
  }
  QJsonObject body(const QJsonValue& request) {
    return QJsonDocument::fromJson(request.toObject().value("body").toString().toUtf8()).object();
  }

  // The shown item of that name: the unit page keeps a tab's rows in both its layouts.
  static QQuickItem* shownItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0) return root;
    for (QQuickItem* child : root->childItems())
      if (QQuickItem* found = shownItem(child, name)) return found;
    return nullptr;
  }

  // The unit page, on its cheat-sheet tab; false when its rows are not shown.
  bool showCheatSheets() {
    app_.router().go(kCheatSheets);
    return QTest::qWaitFor(
        [&] {
          return shownItem(app_.window()->contentItem(), "mindmapsRow") &&
                 shownItem(app_.window()->contentItem(), "flashcardsRow") && app_.waitForQuiet();
        },
        10000);
  }

  // Clicks the shown row of that name.
  void clickRow(const QString& name) {
    QQuickItem* row = shownItem(app_.window()->contentItem(), name);
    QVERIFY(row);
    QTest::mouseClick(app_.window(), Qt::LeftButton, {},
                      row->mapToScene({row->width() / 2, row->height() / 2}).toPoint(), 300);
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("cheat%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email, "cheat-secret-1").isEmpty());
    const QJsonObject student{{"email", email},
                              {"name", "Meera"},
                              {"roll_no", "21CS1078"},
                              {"enrolled", QJsonArray{"ds-101"}},
                              {"purchased", QJsonArray{"ds-101"}}};
    QVERIFY(backend_.addStudent(student));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "cheat-secret-1"));

    const auto read = settle(app_.app()->sl.get<GetUnitResources>()->call({.courseId = "ds-101", .unitId = "u1"}));
    QVERIFY(read.done && read.value && read.value->isOk());
    mindmaps_ = read.value->value().mindmaps;
    flashcards_ = read.value->value().flashcards;
    QCOMPARE(mindmaps_.size(), 1);  // the row opens it without the picker
    QVERIFY(!flashcards_.isEmpty());
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void aMindMapNodeIsSavedFromItsDetail() {
    AppContext& app = *app_.app();
    const MindmapItem map = mindmaps_.first();
    QVERIFY(showCheatSheets());
    // The unit has one map: the row opens it without the picker.
    clickRow("mindmapsRow");
    QVERIFY(app_.waitForSettled("mindmapCanvas"));
    QTRY_COMPARE(app_.location(), QString("/mindmap"));
    // Opening the map earned mudras: their celebration goes first.
    QVERIFY(app_.leaveCelebration());
    auto* page = qobject_cast<MindmapPage*>(app.router().pageAt(app.router().depth() - 1));
    QVERIFY(page && page->screenState());

    // Tap the node "a" where the canvas shows it.
    mindmap::MindmapScreenState* state = page->screenState();
    const MindNode* node = state->doc().node("a");
    QVERIFY(node);
    QQuickItem* canvas = app_.find("mindmapCanvas");
    const QPointF at = canvas->mapToScene(state->transform().toView(state->positions()[1]));
    QTest::mouseClick(app_.window(), Qt::LeftButton, {}, at.toPoint(), 300);
    QVERIFY(app_.waitForSettled("mindDetailDialog"));
    QCOMPARE(app_.find("mindDetailTitle")->property("text").toString(), node->label);
    // The node's notes are the unit's: the unit page offers them.
    QVERIFY(page->canGoToNotes());

    QVERIFY(app_.click("mindDetailSave"));
    QTRY_COMPARE(requests("PUT", "/bookmarks").size(), 1);
    const QJsonObject saved = body(requests("PUT", "/bookmarks").first());
    QCOMPARE(saved.value("kind").toString(), QString("mindmap_node"));
    QCOMPARE(saved.value("resource_id").toString(), map.id);
    QCOMPARE(saved.value("marker").toString(), QString("a"));
    QTRY_VERIFY(page->detailSaved());

    app_.pressKey(Qt::Key_Escape);
    QVERIFY(app_.waitUntilGone("mindDetailDialog"));
    QVERIFY(app_.click("mindmapClose"));
    QTRY_VERIFY(app_.location().startsWith(kUnitPage));
    QVERIFY(showCheatSheets());
  }

  void aFlashCardMarkedRevisitIsSaved() {
    const Flashcard first = flashcards_.first();
    const qsizetype before = requests("PUT", "/bookmarks").size();
    QVERIFY(showCheatSheets());
    const int depth = app_.router().depth();
    clickRow("flashcardsRow");
    QTRY_COMPARE(app_.router().depth(), depth + 1);
    QVERIFY(app_.waitForSettled("flashcardsScreen"));
    QTRY_COMPARE(app_.location(), QString("/flashcards"));
    QVERIFY(app_.leaveCelebration());
    QCOMPARE(app_.find("cardFrontText")->property("text").toString(), first.front);
    QCOMPARE(app_.find("flashcardsCounter")->property("text").toString(), QString("1 / %1").arg(flashcards_.size()));
    QVERIFY(app_.click("flipButton"));
    QVERIFY(app_.waitForSettled("revisitButton"));
    QVERIFY(app_.click("revisitButton"));
    QTRY_COMPARE(requests("PUT", "/bookmarks").size(), before + 1);
    const QJsonObject saved = body(requests("PUT", "/bookmarks").last());
    QCOMPARE(saved.value("kind").toString(), QString("flashcard"));
    QCOMPARE(saved.value("resource_id").toString(), first.id);
    QCOMPARE(app_.find("flashcardsCounter")->property("text").toString(), QString("2 / %1").arg(flashcards_.size()));

    QVERIFY(app_.click("flashcardsClose"));
    QTRY_VERIFY(app_.location().startsWith(kUnitPage));
    QVERIFY(showCheatSheets());
  }
};

VELMORA_E2E_MAIN(TestCheatSheetsScenario)
#include "tst_cheat_sheets_scenario.moc"
