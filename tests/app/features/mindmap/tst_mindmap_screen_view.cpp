// The mind-map screen in QML over its real page: the canvas painted and fitted, a node dragged
// with the mouse (and clamped at the canvas edge), a fixed node that pans instead, a tap opening
// the detail dialog with its sections, the bookmark glyph following the hook, keys kept inside the
// dialog, the canvas from the keyboard, reset, the error screen, and the map picker sheet. Any QML
// warning fails the test.
#include "app/core/layout/scale.h"
#include "app/core/router/screen_url.h"
#include "app/core/theme/app_colors.h"
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "app/features/mindmap/presentation/mindmap_picker_sheet.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_mindmap_screen_view {

namespace {

// A 1000 × 700 canvas shown in a 1000 × 700 window is fitted at 0.96: canvas point p shows at
// p × 0.96 + (20, 14).
const QString kMap = QStringLiteral(
    "mindmap \"Cells\"\n"
    "hint \"Tap a node\"\n"
    "node root \"Cell\" at 500,350 color ink fixed\n"
    "node a \"Nucleus\" at 200,200 shape box\n"
    "detail a definition \"Holds the DNA.\" example \"A yolk\" notes n1 page 4\n"
    "link root -> a \"has\" curve\n");

QPointF onScreen(QPointF canvas) { return canvas * 0.96 + QPointF(20, 14); }

}  // namespace

class TestMindmapScreenView : public QObject {
  Q_OBJECT

  test::FakePageContext pages_;
  std::shared_ptr<test::FakeClock> clock_;
  std::shared_ptr<ValueNotifier<QSet<QString>>> markers_;
  QStringList toggled_;
  QStringList notes_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<MindmapPage> page_;
  QQuickItem* root_ = nullptr;

  QQuickItem* find(const char* name) {
    QQuickItem* found = findItem(root_, name);
    if (!found) qWarning("no item %s", name);
    return found;
  }
  QString text(const char* name) { return find(name)->property("text").toString(); }
  static QString accessibleName(QQuickItem* item) {
    return QQmlProperty(item, "Accessible.name", qmlContext(item)).read().toString();
  }
  QImage grab() { return window_->grabWindow(); }

  void show(const QString& source, QSize size = {1000, 700}) {
    auto args = std::make_shared<MindmapArgs>();
    args->item = {.id = "m1", .title = "Cells (list)", .source = source};
    args->bookmarks = {markers_,
                       [this](QString id, QString) -> QCoro::Task<void> {
                         toggled_ << id;
                         co_return;
                       },
                       [] {}};
    args->notesLink = [this](PageContext&, const QString& id, std::optional<int>, bool dryRun) {
      notes_ << id + (dryRun ? " dry" : " open");
      return true;
    };
    page_ = std::make_unique<MindmapPage>(pages_, args, clock_);
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Mindmap", "MindmapScreen"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page_.get())}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(test::waitForFrame(window_.get()));
  }
  void drag(QPointF from, QPointF to) {
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= 10; ++i) QTest::mouseMove(window_.get(), (from + (to - from) * i / 10.0).toPoint());
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, to.toPoint());
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    pages_ = {};
    clock_ = std::make_shared<test::FakeClock>();
    markers_ = std::make_shared<ValueNotifier<QSet<QString>>>();
    toggled_.clear();
    notes_.clear();
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
  }

  void theCanvasIsPaintedFittedAndNodesDragWithTheClamp() {
    test::WarningGuard guard;
    show(kMap);
    QCOMPARE(text("mindmapTitle"), QString("Cells"));
    QVERIFY(find("mindmapHint")->isVisible());
    mindmap::MindmapScreenState* state = page_->screenState();
    QCOMPARE(state->transform().scale, 0.96);

    // The ink node is painted in ink at its centre; the backdrop lies under the rest.
    const QImage before = grab();
    const QPointF root = onScreen({500, 350});
    QCOMPARE(QColor(before.pixel(root.toPoint() + QPoint(0, 20))), AppColors::blackPearl());

    // Dragging the box moves it by the pointer's movement in canvas units; past the edge its
    // centre stops on the edge.
    drag(onScreen({200, 200}), onScreen({300, 250}));
    QVERIFY(std::abs(state->positions()[1].x() - 300) < 1.5);
    QVERIFY(std::abs(state->positions()[1].y() - 250) < 1.5);
    QVERIFY(!state->dragging());
    drag(onScreen({300, 250}), onScreen({300, -100}));
    QCOMPARE(state->positions()[1].y(), 0.0);
    QVERIFY(!page_->detailOpen());

    // The fixed node stays; the drag pans the canvas instead.
    const QPointF pan = state->transform().translation;
    drag(root, root + QPointF(40, 30));
    QCOMPARE(state->positions()[0], QPointF(500, 350));
    QCOMPARE(state->transform().translation, pan + QPointF(40, 30));

    // Reset brings every node back and fits again.
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, find("mindmapReset")->mapToScene({22, 22}).toPoint());
    QCOMPARE(state->positions()[1], QPointF(200, 200));
    QCOMPARE(state->transform().translation, QPointF(20, 14));

    // The hint fades after 2.5 s and is gone 450 ms later.
    clock_->advance(std::chrono::milliseconds(2500));
    QCOMPARE(find("mindmapHint")->property("opacity").toDouble() < 1 || !page_->hintVisible(), true);
    clock_->advance(std::chrono::milliseconds(450));
    QVERIFY(!find("mindmapHint")->isVisible());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aNodeLooksTheSameWhileDraggedAsOnceDropped() {
    // While a node is dragged the canvas is drawn in layers: the node between the nodes before and
    // after it, its links under all of them. The picture must be the one drawn whole after the drop.
    test::WarningGuard guard;
    show(
        QStringLiteral("mindmap \"Layers\"\n"
                       "node back \"Back\" at 300,300 shape box color grey\n"
                       "node moving \"Moving\" at 150,550 shape note color accent\n"
                       "detail moving definition \"Moves.\"\n"
                       "node front \"Front\" at 430,330 shape circle color ink\n"
                       "node far \"Far\" at 800,500 shape diamond\n"
                       "link back -> moving \"pulls\" dashed\n"
                       "link moving -- far curve\n"
                       "link far -> moving elbow\n"
                       "link back -> far\n"));
    const QPointF from = onScreen({150, 550});
    const QPointF to = onScreen({380, 330});
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= 5; ++i) QTest::mouseMove(window_.get(), (from + (to - from) * i / 5.0).toPoint());
    QVERIFY(page_->screenState()->dragging());
    const QImage dragged = grab().convertToFormat(QImage::Format_ARGB32);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, to.toPoint());
    QVERIFY(!page_->screenState()->dragging());
    const QImage dropped = grab().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(dragged.size(), dropped.size());
    // Translucent layers blended in turn round a channel differently from one picture (a few levels
    // at antialiased edges over the backdrop); a missing or misplaced layer differs by far more.
    int worst = 0;
    QPoint where;
    for (int y = 0; y < dropped.height(); ++y)
      for (int x = 0; x < dropped.width(); ++x) {
        const QRgb a = dragged.pixel(x, y), b = dropped.pixel(x, y);
        const int d =
            std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        if (d > worst) worst = d, where = QPoint(x, y);
      }
    QVERIFY2(worst <= 8,
             qPrintable(QStringLiteral("differs by %1 at %2, %3").arg(worst).arg(where.x()).arg(where.y())));
    // Where the dropped note and the later circle overlap, the circle is on top.
    QCOMPARE(QColor(dropped.pixel(onScreen({430, 330}).toPoint() + QPoint(0, 20))), AppColors::blackPearl());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aTapOpensTheDetailWhoseBookmarkFollowsTheHook() {
    test::WarningGuard guard;
    show(kMap);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, onScreen({200, 200}).toPoint());
    QTRY_VERIFY(find("mindDetailDialog"));
    QCOMPARE(text("mindDetailTitle"), QString("Nucleus"));
    QCOMPARE(text("mindDetailDefinitionText"), QString("Holds the DNA."));
    QCOMPARE(text("mindDetailExampleText"), QString("A yolk"));
    QVERIFY(!find("mindDetailDiagram")->isVisible());
    QCOMPARE(find("mindDetailNotes")->property("label").toString(), QString("Go to the notes, page 4"));

    QQuickItem* save = find("mindDetailSave");
    QCOMPARE(findItem(save, "glyph")->property("text").toString(), QString(QChar(0xE060)));
    QVERIFY(save->hasActiveFocus());
    QCOMPARE(accessibleName(save), QString("Bookmark"));
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QCOMPARE(toggled_, QStringList{"a"});
    markers_->setValue({"a"});
    QCOMPARE(findItem(save, "glyph")->property("text").toString(), QString(QChar(0xE51F)));
    QCOMPARE(accessibleName(save), QString("Remove bookmark"));

    // Tab stays inside the dialog: save, close, the notes button, and round again.
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("mindDetailClose")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("mindDetailNotes")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(save->hasActiveFocus());

    // Escape closes it; so does a tap on the barrier.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!findItem(root_, "mindDetailDialog"));
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, onScreen({200, 200}).toPoint());
    QTRY_VERIFY(findItem(root_, "mindDetailDialog"));
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(5, 690));
    QTRY_VERIFY(!findItem(root_, "mindDetailDialog"));

    // The notes button closes the dialog and opens the notes.
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, onScreen({200, 200}).toPoint());
    QTRY_VERIFY(findItem(root_, "mindDetailNotes"));
    // The dialog's column is laid out on the next frame; the button's place is known only then.
    QVERIFY(test::waitForFrame(window_.get()));
    QQuickItem* notes = find("mindDetailNotes");
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, notes->mapToScene({notes->width() / 2, 20}).toPoint());
    QTRY_VERIFY(!findItem(root_, "mindDetailDialog"));
    QCOMPARE(notes_.last(), QString("n1 open"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theCanvasAnswersTheKeyboard() {
    test::WarningGuard guard;
    show(kMap);
    QQuickItem* close = find("mindmapClose");
    QQuickItem* canvas = find("mindmapCanvas");
    close->forceActiveFocus();
    QCOMPARE(accessibleName(close), QString("Close"));
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("mindmapReset")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(canvas->hasActiveFocus());
    QVERIFY(find("canvasFocusRing")->isVisible());
    QCOMPARE(canvas->property("selected").toInt(), 0);
    QTest::keyClick(window_.get(), Qt::Key_Right);
    QCOMPARE(canvas->property("selected").toInt(), 1);
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTRY_VERIFY(findItem(root_, "mindDetailDialog"));
    QCOMPARE(text("mindDetailTitle"), QString("Nucleus"));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!findItem(root_, "mindDetailDialog"));
    // The keys come back to the canvas.
    QTRY_VERIFY(canvas->hasActiveFocus());

    const double zoom = page_->screenState()->transform().scale;
    QTest::keyClick(window_.get(), Qt::Key_Plus);
    QCOMPARE(page_->screenState()->transform().scale, zoom * 1.25);

    close->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aFaultyMapShowsTheErrorScreen() {
    test::WarningGuard guard;
    show("mindmap \"Cells\"\nnode a \"A\" at 1,1\nlink a => a\n", {480, 600});
    QVERIFY(!find("mindmapCanvas")->isVisible());
    QCOMPARE(text("mindmapErrorTitle"), QString::fromUtf8("We can’t draw “Cells (list)”"));
    QVERIFY(text("mindmapErrorMessage").startsWith("line 3: "));
    QQuickItem* close = find("mindmapErrorClose");
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, close->mapToScene({22, 22}).toPoint());
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void thePickerListsTheMapsAndReportsTheOneTapped() {
    test::WarningGuard guard;
    MindmapPickerChoice choice({{.id = "m1", .title = "Cells", .duration = "5 min"}, {.id = "m2", .title = "Tissues"}});
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(480, 600);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Mindmap", "MindmapPickerSheet"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"choice", QVariant::fromValue(&choice)}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setWidth(480);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QSignalSpy closed(root_, SIGNAL(close()));

    QCOMPARE(text("mindmapPickerHeading"), QString("Mind maps"));
    QQuickItem* first = find("mindmapPickerRow0");
    QQuickItem* second = find("mindmapPickerRow1");
    QVERIFY(findItem(first, "mindmapPickerDuration")->isVisible());
    QVERIFY(!findItem(second, "mindmapPickerDuration")->isVisible());
    const qreal s = Scale::factor();
    QCOMPARE(second->mapToScene({}).y() - first->mapToScene({}).y(), first->height() + 8 * s);

    // A row is a keyboard stop named by its title.
    first->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(second->hasActiveFocus());
    QCOMPARE(accessibleName(second), QString("Tissues"));
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(choice.chosen()->id, QString("m2"));
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, first->mapToScene({4, 4}).toPoint());
    QCOMPARE(choice.chosen()->id, QString("m1"));
    // The view goes before the choice it reads, as with the sheet host.
    delete root_;
    root_ = nullptr;
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void thePickerSheetAnswersNoneWhenDismissed() {
    // The fake closes every sheet at once, with nothing tapped.
    const auto picked = test::settle(MindmapPickerSheet::show(pages_, {{.id = "m1", .title = "Cells"}}));
    QVERIFY(picked.done);
    QVERIFY(picked.value.has_value() && !picked.value->has_value());
    QCOMPARE(pages_.sheets.size(), 1);
    QCOMPARE(pages_.sheets[0].content, qmlScreen("Velmora.Mindmap", "MindmapPickerSheet"));
  }
};

QTEST_MAIN(TestMindmapScreenView)

}  // namespace tst_mindmap_screen_view

#include "tst_mindmap_screen_view.moc"
