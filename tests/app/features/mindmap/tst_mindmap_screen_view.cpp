// The mind-map screen in QML over its real page: the canvas painted and fitted, a node dragged
// with the mouse (and clamped at the canvas edge), a fixed node that pans instead, a tap opening
// the detail dialog with its sections, the bookmark glyph following the hook, keys kept inside the
// dialog, the canvas from the keyboard (picking, following, panning and zooming), reset, the error screen, and the map
// picker sheet. Any QML warning fails the test.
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

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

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
  test::ScreenHost host_;
  std::unique_ptr<MindmapPage> page_;

  QImage grab() { return host_.window()->grabWindow(); }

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
    host_.show("Velmora.Mindmap", "MindmapScreen", size, page_.get());
  }
  void drag(QPointF from, QPointF to) {
    QTest::mousePress(host_.window(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= 10; ++i) QTest::mouseMove(host_.window(), (from + (to - from) * i / 10.0).toPoint());
    QTest::mouseRelease(host_.window(), Qt::LeftButton, {}, to.toPoint());
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    pages_ = {};
    clock_ = std::make_shared<test::FakeClock>();
    markers_ = std::make_shared<ValueNotifier<QSet<QString>>>();
    toggled_.clear();
    notes_.clear();
  }
  void cleanup() {
    host_.close();
    page_.reset();
  }

  void theCanvasIsPaintedFittedAndNodesDragWithTheClamp() {
    test::WarningGuard guard;
    show(kMap);
    QCOMPARE(host_.textOf("mindmapTitle"), QString("Cells"));
    QVERIFY(host_.item("mindmapHint")->isVisible());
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
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, host_.item("mindmapReset")->mapToScene({22, 22}).toPoint());
    QCOMPARE(state->positions()[1], QPointF(200, 200));
    QCOMPARE(state->transform().translation, QPointF(20, 14));

    // The hint fades after 2.5 s and is gone 450 ms later.
    clock_->advance(std::chrono::milliseconds(2500));
    QCOMPARE(host_.item("mindmapHint")->property("opacity").toDouble() < 1 || !page_->hintVisible(), true);
    clock_->advance(std::chrono::milliseconds(450));
    QVERIFY(!host_.item("mindmapHint")->isVisible());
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
    QTest::mousePress(host_.window(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= 5; ++i) QTest::mouseMove(host_.window(), (from + (to - from) * i / 5.0).toPoint());
    QVERIFY(page_->screenState()->dragging());
    const QImage dragged = grab().convertToFormat(QImage::Format_ARGB32);
    QTest::mouseRelease(host_.window(), Qt::LeftButton, {}, to.toPoint());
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

  // A pan or a wheel zoom moves the picture already painted; once the gesture settles (the
  // release, or a moment without a notch) the view is as a fresh paint at that pan and zoom.
  void aPanOrZoomMovesThePictureThenSettlesSharp() {
    test::WarningGuard guard;
    show(kMap);
    mindmap::MindmapScreenState* state = page_->screenState();
    const auto inkAt = [&](const QImage& picture, QPointF canvas) {
      const QPoint at = state->transform().toView(canvas).toPoint() + QPoint(0, 20);
      return QColor(picture.pixel(at)) == AppColors::blackPearl();
    };
    const auto freshPaint = [&] {
      emit AppColors::instance()->paletteChanged();
      return grab();
    };

    // The fixed ink node pans the view.
    const QPointF root = onScreen({500, 350});
    QTest::mousePress(host_.window(), Qt::LeftButton, {}, root.toPoint());
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(host_.window(), (root + QPointF(10, 7.5) * i).toPoint());
    QCOMPARE(state->transform().translation, QPointF(60, 44));
    QVERIFY(inkAt(grab(), {500, 350}));
    QTest::mouseRelease(host_.window(), Qt::LeftButton, {}, (root + QPointF(40, 30)).toPoint());
    QCOMPARE(grab(), freshPaint());

    // A notch about the box: the ink node moves away from it.
    const QPointF focal = state->transform().toView({200, 200});
    QWheelEvent wheel(focal, host_.window()->mapToGlobal(focal), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(host_.window(), &wheel);
    QVERIFY(state->transform().scale > 0.96);
    const QImage zooming = grab();
    QVERIFY(inkAt(zooming, {500, 350}));
    QTRY_VERIFY(grab() != zooming);
    QCOMPARE(grab(), freshPaint());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aTapOpensTheDetailWhoseBookmarkFollowsTheHook() {
    test::WarningGuard guard;
    show(kMap);
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, onScreen({200, 200}).toPoint());
    QTRY_VERIFY(host_.item("mindDetailDialog"));
    QCOMPARE(host_.textOf("mindDetailTitle"), QString("Nucleus"));
    QCOMPARE(host_.textOf("mindDetailDefinitionText"), QString("Holds the DNA."));
    QCOMPARE(host_.textOf("mindDetailExampleText"), QString("A yolk"));
    QVERIFY(!host_.item("mindDetailDiagram")->isVisible());
    QCOMPARE(host_.item("mindDetailNotes")->property("label").toString(), QString("Go to the notes, page 4"));

    QQuickItem* save = host_.item("mindDetailSave");
    QCOMPARE(findItem(save, "glyph")->property("text").toString(), QString(QChar(0xE060)));
    QVERIFY(save->hasActiveFocus());
    QCOMPARE(test::accessibleNameProperty(save), QString("Bookmark"));
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(toggled_, QStringList{"a"});
    markers_->setValue({"a"});
    QCOMPARE(findItem(save, "glyph")->property("text").toString(), QString(QChar(0xE51F)));
    QCOMPARE(test::accessibleNameProperty(save), QString("Remove bookmark"));

    // Tab stays inside the dialog: save, close, the notes button, and round again.
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("mindDetailClose")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("mindDetailNotes")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(save->hasActiveFocus());

    // Escape closes it; so does a tap on the barrier.
    QTest::keyClick(host_.window(), Qt::Key_Escape);
    QTRY_VERIFY(!host_.find("mindDetailDialog"));
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, onScreen({200, 200}).toPoint());
    QTRY_VERIFY(host_.find("mindDetailDialog"));
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, QPoint(5, 690));
    QTRY_VERIFY(!host_.find("mindDetailDialog"));

    // The notes button closes the dialog and opens the notes.
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, onScreen({200, 200}).toPoint());
    QTRY_VERIFY(host_.find("mindDetailNotes"));
    // The dialog's column is laid out on the next frame; the button's place is known only then.
    QVERIFY(test::waitForFrame(host_.window()));
    QQuickItem* notes = host_.item("mindDetailNotes");
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, notes->mapToScene({notes->width() / 2, 20}).toPoint());
    QTRY_VERIFY(!host_.find("mindDetailDialog"));
    QCOMPARE(notes_.last(), QString("n1 open"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theCanvasAnswersTheKeyboard() {
    test::WarningGuard guard;
    show(kMap);
    QQuickItem* close = host_.item("mindmapClose");
    QQuickItem* canvas = host_.item("mindmapCanvas");
    close->forceActiveFocus();
    QCOMPARE(test::accessibleNameProperty(close), QString("Close"));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("mindmapReset")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(canvas->hasActiveFocus());
    QVERIFY(test::showsFocus(canvas));
    QVERIFY2(test::ringFault(canvas).isEmpty(), qPrintable(test::ringFault(canvas)));
    QCOMPARE(canvas->property("selected").toInt(), 0);
    QTest::keyClick(host_.window(), Qt::Key_Right);
    QCOMPARE(canvas->property("selected").toInt(), 1);
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_VERIFY(host_.find("mindDetailDialog"));
    QCOMPARE(host_.textOf("mindDetailTitle"), QString("Nucleus"));
    QTest::keyClick(host_.window(), Qt::Key_Escape);
    QTRY_VERIFY(!host_.find("mindDetailDialog"));
    // The keys come back to the canvas.
    QTRY_VERIFY(canvas->hasActiveFocus());

    const double zoom = page_->screenState()->transform().scale;
    QTest::keyClick(host_.window(), Qt::Key_Plus);
    QCOMPARE(page_->screenState()->transform().scale, zoom * 1.25);

    close->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Zoomed in, the arrows pick nodes and the view follows each into sight; with Ctrl or Shift they
  // pan by an eighth of the view, and + and - zoom about the middle.
  void theKeyboardPansZoomsAndFollowsThePickedNode() {
    test::WarningGuard guard;
    show(kMap);
    mindmap::MindmapScreenState* state = page_->screenState();
    QQuickItem* canvas = host_.item("mindmapCanvas");
    host_.item("mindmapReset")->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(canvas->hasActiveFocus());
    QCOMPARE(canvas->property("selected").toInt(), 0);
    // The whole of a node, in view pixels.
    auto box = [&](int index) {
      const QSizeF size = state->doc().nodes[index].size();
      const QPointF corner = state->positions()[index] - QPointF(size.width() / 2, size.height() / 2);
      return QRectF(state->transform().toView(corner), size * state->transform().scale);
    };
    const QRectF view(0, 0, 1000, 700);

    // The root sits in the middle: zooming about the middle keeps it there.
    const QPointF middle = box(0).center();
    for (int i = 0; i < 4; ++i) QTest::keyClick(host_.window(), Qt::Key_Plus);
    QCOMPARE(state->transform().scale, 0.96 * std::pow(1.25, 4));
    QVERIFY(std::abs(box(0).center().x() - middle.x()) < 1 && std::abs(box(0).center().y() - middle.y()) < 1);
    QVERIFY2(!view.contains(box(1)), "the other node is out of sight at this zoom");

    const QPointF before = state->transform().translation;
    QTest::keyClick(host_.window(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(state->transform().translation, before + QPointF(-700.0 / 8, 0));
    QTest::keyClick(host_.window(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(state->transform().translation, before + QPointF(-700.0 / 8, 700.0 / 8));
    QCOMPARE(canvas->property("selected").toInt(), 0);

    QTest::keyClick(host_.window(), Qt::Key_Right);
    QCOMPARE(canvas->property("selected").toInt(), 1);
    QVERIFY2(view.contains(box(1)), "the view follows the picked node");
    QTest::keyClick(host_.window(), Qt::Key_Left);
    QVERIFY(view.contains(box(0)));
    QTest::keyClick(host_.window(), Qt::Key_Minus);
    QVERIFY(view.contains(box(0)));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aFaultyMapShowsTheErrorScreen() {
    test::WarningGuard guard;
    show("mindmap \"Cells\"\nnode a \"A\" at 1,1\nlink a => a\n", {480, 600});
    QVERIFY(!host_.item("mindmapCanvas")->isVisible());
    QCOMPARE(host_.textOf("mindmapErrorTitle"), QString::fromUtf8("We can’t draw “Cells (list)”"));
    QVERIFY(host_.textOf("mindmapErrorMessage").startsWith("line 3: "));
    QQuickItem* close = host_.item("mindmapErrorClose");
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, close->mapToScene({22, 22}).toPoint());
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void thePickerListsTheMapsAndReportsTheOneTapped() {
    test::WarningGuard guard;
    MindmapPickerChoice choice({{.id = "m1", .title = "Cells", .duration = "5 min"}, {.id = "m2", .title = "Tissues"}});
    host_.show("Velmora.Mindmap", "MindmapPickerSheet", QSize(480, 600), {{"choice", QVariant::fromValue(&choice)}},
               {.fullHeight = false, .waitForFirstFrame = false});
    QSignalSpy closed(host_.root(), SIGNAL(close()));

    QCOMPARE(host_.textOf("mindmapPickerHeading"), QString("Mind maps"));
    QQuickItem* first = host_.item("mindmapPickerRow0");
    QQuickItem* second = host_.item("mindmapPickerRow1");
    QVERIFY(findItem(first, "mindmapPickerDuration")->isVisible());
    QVERIFY(!findItem(second, "mindmapPickerDuration")->isVisible());
    const qreal s = Scale::factor();
    QCOMPARE(second->mapToScene({}).y() - first->mapToScene({}).y(), first->height() + 8 * s);

    // A row is a keyboard stop named by its title.
    first->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(second->hasActiveFocus());
    QCOMPARE(test::accessibleNameProperty(second), QString("Tissues"));
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(choice.chosen()->id, QString("m2"));
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, first->mapToScene({4, 4}).toPoint());
    QCOMPARE(choice.chosen()->id, QString("m1"));
    // The view goes before the choice it reads, as with the sheet host.
    host_.close();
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
