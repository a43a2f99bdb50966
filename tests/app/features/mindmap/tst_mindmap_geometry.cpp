// The mind-map canvas apart from drawing: fitting and focus, where links leave the nodes, the three
// routes with their arrowheads, dashes and label boxes, node looks, pan and zoom limits, dragging
// with the clamp, reset, and the hint's timing.
#include "app/core/theme/app_colors.h"
#include "app/features/mindmap/presentation/mindmap_edge_route.h"
#include "app/features/mindmap/presentation/mindmap_node_look.h"
#include "app/features/mindmap/presentation/mindmap_screen_state.h"
#include "app/features/mindmap/presentation/mindmap_view_transform.h"
#include "tests/fakes/fake_clock.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace velmora::mindmap;
using namespace std::chrono_literals;

namespace tst_mindmap_geometry {

namespace {

// Compares with an absolute tolerance, as the expected values come from divisions and square roots
// that need not match to the last bit.
bool near(double a, double b) { return std::abs(a - b) < 1e-6; }
bool near(QPointF a, QPointF b) { return near(a.x(), b.x()) && near(a.y(), b.y()); }
QString text(QPointF p) { return QString("(%1, %2)").arg(p.x()).arg(p.y()); }

// Despite its name this leaves the shape unset, so it gives the default pill of 160 × 56. The id
// doubles as the label.
MindNode box(const char* id = "n", bool fixed = false) { return {.id = id, .label = id, .fixed = fixed}; }
// Without a size the node keeps width and height unset, and the shape's own default size applies.
MindNode shaped(MindShape shape, std::optional<QSizeF> size = std::nullopt) {
  MindNode node{.id = "n", .shape = shape};
  if (size) node.width = size->width(), node.height = size->height();
  return node;
}

// The points a painter path passes through, as (x, y) pairs of its elements.
QList<QPointF> pointsOf(const QPainterPath& path) {
  // For a path of lines these are its corners. A curve would add its control points, so curves are
  // checked in another way below.
  QList<QPointF> points;
  for (int i = 0; i < path.elementCount(); ++i) points.append(path.elementAt(i));
  return points;
}

// Two nodes 1200 × 800 apart on a 1000 × 700 canvas, plus a fixed one; one link between the first two.
MindmapDoc smallMap() {
  MindmapDoc doc{.title = "Cells", .hint = "Drag the nodes"};
  // Tests use the indexes 0, 1 and 2 for a, b and c. The first two lie 400 apart on one row; c
  // overlaps a, which the hit test relies on.
  doc.nodes = {MindNode{.id = "a", .label = "A", .x = 100, .y = 100},
               MindNode{.id = "b", .label = "B", .x = 500, .y = 100},
               MindNode{.id = "c", .label = "C", .x = 150, .y = 110, .fixed = true}};
  doc.links = {MindLink{.from = "a", .to = "b", .label = "has", .arrow = true}};
  return doc;
}

}  // namespace

class TestMindmapGeometry : public QObject {
  Q_OBJECT

 private slots:
  void fitCentresTheCanvasAndFocusCentresANode() {
    struct Case {
      QSizeF view, canvas;
      double scale;
      QPointF translation;
    };
    // The scale is the smaller of the two side ratios times 0.96, and the rest is split evenly.
    // First case: min(0.5, 1) × 0.96 = 0.48, the canvas becomes 960 × 336, which leaves 20 at the
    // sides and 182 above and below.
    const Case cases[] = {
        {{1000, 700}, {2000, 700}, 0.48, {20, 182}},  // limited by the width
        {{1000, 700}, {1000, 700}, 0.96, {20, 14}},
        {{400, 800}, {1000, 700}, 0.384, {8, 265.6}},  // a narrow window
        {{1000, 300}, {500, 500}, 0.576, {356, 6}},    // limited by the height
    };
    for (const Case& c : cases) {
      const ViewTransform t = fit(c.view, c.canvas);
      QVERIFY2(near(t.scale, c.scale) && near(t.translation, c.translation), qPrintable(text(t.translation)));
    }
    // Focus uses a fixed scale and moves the node to the middle of the view: 500 − 300 × 1.3 = 110
    // and 350 − 200 × 1.3 = 90.
    const ViewTransform focused = focus({1000, 700}, {300, 200});
    QCOMPARE(focused.scale, 1.3);
    QVERIFY(near(focused.toView({300, 200}), {500, 350}));
    // toCanvas() undoes toView(), and transform() must map as toView() does, or drawing and hit
    // testing would drift apart.
    QVERIFY(near(focused.toCanvas({500, 350}), {300, 200}));
    QVERIFY(near(focused.transform().map(QPointF(300, 200)), {500, 350}));
  }

  void linksLeaveEachShapeAtItsOutline() {
    struct Case {
      const char* name;
      MindNode node;
      QPointF toward;
      QPointF expected;
    };
    // A default circle has a radius of 48, so on the diagonal both coordinates are 48 / √2.
    const double circleDiagonal = 48 / std::sqrt(2.0);
    // The line from the centre is cut where it meets the outline. For the 40 × 200 box the half
    // sides are 20 and 100, so the width is reached first, at (20, 20). The diamond's half axes
    // are 75 and 45, giving 75 × 45 / 120 = 28.125 on the diagonal. The cases without size or
    // direction must give a plain point, with no division by zero.
    const Case cases[] = {
        {"box, sideways", shaped(MindShape::box), {100, 0}, {80, 0}},
        {"pill, upwards", shaped(MindShape::pill), {0, -100}, {0, -28}},
        {"note, diagonally: the nearer side", shaped(MindShape::note), {100, 100}, {32, 32}},
        {"box of a given size", shaped(MindShape::box, QSizeF(40, 200)), {100, 100}, {20, 20}},
        {"circle, sideways", shaped(MindShape::circle), {-100, 0}, {-48, 0}},
        {"circle, diagonally", shaped(MindShape::circle), {100, 100}, {circleDiagonal, circleDiagonal}},
        {"ellipse of a wide circle", shaped(MindShape::circle, QSizeF(200, 100)), {0, 100}, {0, 50}},
        {"diamond, sideways", shaped(MindShape::diamond), {100, 0}, {75, 0}},
        {"diamond, diagonally", shaped(MindShape::diamond), {100, 100}, {28.125, 28.125}},
        {"the same point", shaped(MindShape::box), {0, 0}, {0, 0}},
        {"no width: the flat circle's end", shaped(MindShape::circle, QSizeF(0, 40)), {0, -100}, {0, -20}},
        {"no size at all", shaped(MindShape::diamond, QSizeF(0, 0)), {100, 100}, {0, 0}},
        {"a negative size counts as none", shaped(MindShape::box, QSizeF(-10, -10)), {100, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
      const QPointF got = edge(c.node, {0, 0}, c.toward);
      QVERIFY2(near(got, c.expected), qPrintable(QString("%1: %2").arg(c.name, text(got))));
    }
  }

  void routesByStyle() {
    struct Case {
      const char* name;
      MindLineStyle style;
      QPointF a, b;  // centres of two default pills (160 × 56)
      QList<QPointF> points;
      QPointF reference;
      double length;
      QPointF halfway;
    };
    // Between the outlines the chord is 400 − 80 − 80 = 240 long, and the control point lies 22%
    // of that to the side, 52.8. A quadratic curve passes at half that distance, 26.4, which is
    // the halfway point expected below.
    const double bend = 240 * 0.22;
    // The sign of the bend follows the direction, so links running both ways between two nodes
    // part instead of covering each other. The elbow leaves the upper pill where the sloping line
    // meets its side, 28 down and 28 / 0.75 across, then turns at the middle x of 200.
    const Case cases[] = {
        {"straight", MindLineStyle::straight, {0, 0}, {400, 0}, {{80, 0}, {320, 0}}, {80, 0}, 240, {200, 0}},
        {"curve, left to right: bends down",
         MindLineStyle::curve,
         {0, 0},
         {400, 0},
         {{80, 0}, {200, bend}, {320, 0}},
         {200, bend},
         -1,
         {200, bend / 2}},
        {"curve, right to left: bends up",
         MindLineStyle::curve,
         {400, 0},
         {0, 0},
         {{320, 0}, {200, -bend}, {80, 0}},
         {200, -bend},
         -1,
         {200, -bend / 2}},
        {"elbow through the middle x",
         MindLineStyle::elbow,
         {0, 0},
         {400, 300},
         {{28 / 0.75, 28}, {200, 28}, {200, 272}, {400 - 28 / 0.75, 272}},
         {200, 272},
         2 * (200 - 28 / 0.75) + 244,
         {200, 150}},
        {"elbow between nodes one above the other: a vertical line",
         MindLineStyle::elbow,
         {0, 0},
         {0, 300},
         {{0, 28}, {0, 28}, {0, 272}, {0, 272}},
         {0, 272},
         244,
         {0, 150}},
    };
    for (const Case& c : cases) {
      const EdgeRoute route = EdgeRoute::between(c.style, box(), c.a, box(), c.b);
      // The count is checked first, because the loop below reads the route's points by the
      // expected list's indexes. An elbow keeps four points even when two pairs coincide.
      QCOMPARE(route.points().size(), c.points.size());
      for (qsizetype i = 0; i < c.points.size(); ++i)
        QVERIFY2(near(route.points()[i], c.points[i]),
                 qPrintable(QString("%1: point %2 is %3").arg(c.name).arg(i).arg(text(route.points()[i]))));
      // The reference is the point before the last one: the start of a straight line, a curve's
      // control point, an elbow's second corner. The arrowhead takes its direction from it.
      QVERIFY2(near(route.reference(), c.reference), c.name);
      // A length of −1 marks the curves, which have no simple figure to compare; one of them is
      // checked between bounds after the loop.
      if (c.length >= 0) QVERIFY2(near(route.length(), c.length), c.name);
      const QPointF half = route.pointAt(route.length() / 2);
      QVERIFY2(std::abs(half.x() - c.halfway.x()) < 1e-3 && std::abs(half.y() - c.halfway.y()) < 1e-3,
               qPrintable(QString("%1: halfway at %2").arg(c.name, text(half))));
    }
    // The curve's length lies between the chord and the two legs through its control point.
    const EdgeRoute curve = EdgeRoute::between(MindLineStyle::curve, box(), {0, 0}, box(), {400, 0});
    // In numbers: more than the chord of 240 and less than 2 × 131.1, about 262.2.
    QVERIFY(curve.length() > 240 && curve.length() < 2 * std::hypot(120, bend));
  }

  void arrowheadsPointAwayFromTheReference() {
    const auto straight = arrowHead({320, 0}, {80, 0});
    QVERIFY(straight);
    // The tip comes first, then the two back corners, 14 behind it and 6 to either side: 320 − 14
    // = 306.
    QCOMPARE(*straight, QPolygonF({{320, 0}, {306, 6}, {306, -6}}));
    const auto down = arrowHead({0, 100}, {0, 0});
    QCOMPARE(*down, QPolygonF({{0, 100}, {-6, 86}, {6, 86}}));
    // Tip and reference in the same place give no direction, so there is no head instead of one
    // built from a division by zero.
    QVERIFY(!arrowHead({5, 5}, {5, 5}));

    // A vertical elbow's last leg has no length: no arrowhead.
    MindLink link{.from = "a", .to = "b", .arrow = true, .style = MindLineStyle::elbow};
    // The elbow's last two points are both (0, 272), so the reference coincides with the tip.
    QVERIFY(!linkShape(link, box(), {0, 0}, box(), {0, 300}).arrow);
    link.style = MindLineStyle::curve;
    // The curve between the same two nodes does get a head, as its control point lies off to the
    // side and gives a direction.
    QVERIFY(linkShape(link, box(), {0, 0}, box(), {0, 300}).arrow);
    link.arrow = false;
    QVERIFY(!linkShape(link, box(), {0, 0}, box(), {400, 0}).arrow);
  }

  void dashesAndLabels() {
    using Ranges = QList<std::pair<double, double>>;
    // Dashes are 8 long with gaps of 6, so one starts every 14. The last is cut at the end, 14 to
    // 20 here, and a dash that would start right at the end is left out, as with a length of 14.
    QCOMPARE(dashRanges(20), (Ranges{{0, 8}, {14, 20}}));
    QCOMPARE(dashRanges(14), (Ranges{{0, 8}}));
    QCOMPARE(dashRanges(30), (Ranges{{0, 8}, {14, 22}, {28, 30}}));
    QCOMPARE(dashRanges(0), Ranges{});

    // A dashed straight link 20 long: two pieces, 0 to 8 and 14 to 20.
    const MindNode dot = shaped(MindShape::box, QSizeF(0, 0));
    // The nodes have no size, so the link runs from centre to centre and is exactly 20 long, the
    // length worked out above.
    const MindLink dashed{.from = "a", .to = "b", .label = "x", .dashed = true};
    const LinkShape twenty = linkShape(dashed, dot, {0, 0}, dot, {20, 0});
    QCOMPARE(twenty.strokes.size(), 2);
    QCOMPARE(pointsOf(twenty.strokes[0]), (QList<QPointF>{{0, 0}, {8, 0}}));
    QCOMPARE(pointsOf(twenty.strokes[1]), (QList<QPointF>{{14, 0}, {20, 0}}));
    QVERIFY(near(*twenty.labelCentre, {10, 0}));

    // A dash across an elbow's corner turns with it.
    const EdgeRoute elbow(MindLineStyle::elbow, {0, 0}, {10, 10});
    // The elbow turns at x = 5. The piece starts at 3, reaches the corner after 2 more and has 4
    // left for the way down, ending at (5, 4). Without the corner point the dash would cut across.
    QCOMPARE(pointsOf(elbow.piece(3, 9)), (QList<QPointF>{{3, 0}, {5, 0}, {5, 4}}));
    // Curve dashes stay on the curve.
    const EdgeRoute curve(MindLineStyle::curve, {0, 0}, {100, 0});
    const QPainterPath piece = curve.piece(10, 18);
    // Ends of a piece are distances along the curve, so 10 and 18 must meet the points the route
    // itself gives there.
    QVERIFY(near(piece.pointAtPercent(0), curve.pointAt(10)));
    QVERIFY(std::abs(piece.pointAtPercent(1).x() - curve.pointAt(18).x()) < 1e-3);
    // QPainterPath's percent is not linear in length on a curve, so the middle of the piece is
    // compared more loosely than its ends.
    QVERIFY(std::abs(piece.pointAtPercent(0.5).y() - curve.pointAt(14).y()) < 0.05);

    // Two nodes sharing a centre: no length, so no dashes, no label and no arrowhead.
    const LinkShape none =
        linkShape({.from = "a", .to = "b", .label = "x", .arrow = true, .dashed = true}, box(), {5, 5}, box(), {5, 5});
    QVERIFY(none.strokes.isEmpty() && !none.labelCentre && !none.arrow);
    const LinkShape solid = linkShape({.from = "a", .to = "b", .label = "x"}, box(), {5, 5}, box(), {5, 5});
    // A solid link without length keeps its one stroke, unlike the dashed one, but has no middle
    // on which to place a label.
    QCOMPARE(solid.strokes.size(), 1);
    QVERIFY(!solid.labelCentre);
    // No label text, no label box.
    QVERIFY(!linkShape({.from = "a", .to = "b"}, box(), {0, 0}, box(), {400, 0}).labelCentre);

    // The pill adds 6 at the left and right of the text and 3 above and below: 40 × 16 becomes 52
    // × 22, centred on (100, 50).
    QCOMPARE(labelPill({100, 50}, {40, 16}), QRectF(74, 39, 52, 22));
    // The text offset must match that padding: (74 + 6, 39 + 3) is the corner of a 40 × 16 text
    // centred on the same point.
    QCOMPARE(labelPill({100, 50}, {40, 16}).topLeft() + kLabelTextOffset, QPointF(80, 42));
  }

  void nodeLooks() {
    const AppPalette& p = AppPalette::velmora();
    // The interface scale. It enlarges margins, borders, badge and text, while the node's box
    // stays in canvas units, as the checks with and without s show.
    const double s = 1.1;
    struct ToneCase {
      MindTone tone;
      NodeColors colors;
    };
    // A tone without a border colour must also have a border width of 0; the loop checks both
    // together, so the two cannot disagree.
    const ToneCase tones[] = {
        {MindTone::ink, {p.blackPearl, p.paper, std::nullopt}},
        {MindTone::cream, {p.openBook, p.blackPearl, AppColors::lerp(p.openBook, p.blackPearl, 0.09)}},
        {MindTone::grey, {AppColors::lerp(p.openBook, p.blackPearl, 0.08), p.blackPearl, std::nullopt}},
        {MindTone::outline, {p.paper, p.blackPearl, p.blackPearl}},
        {MindTone::accent, {AppColors::lerp(p.mustardMusketeers, Qt::white, 0.75), p.blackPearl, p.mustardMusketeers}},
    };
    for (const ToneCase& c : tones) {
      QCOMPARE(colors(c.tone, p), c.colors);
      MindNode node{.tone = c.tone};
      QCOMPARE(nodeLook(node, {0, 0}, p, s).borderWidth, c.colors.border ? 1.5 * s : 0.0);
    }

    // A pill at (100, 50): its box, label area and half-height corners; a detail adds the badge.
    MindNode pill{.id = "p", .detail = MindDetail{}};
    const NodeLook look = nodeLook(pill, {100, 50}, p, s);
    // The position is the node's centre: 100 − 80 = 20 and 50 − 28 = 22 give the top left corner.
    QCOMPARE(look.box, QRectF(20, 22, 160, 56));
    QCOMPARE(look.cornerRadius, 28.0);
    // The margins count twice in the size: 12 × s at each side takes 24 × s off the width, and 6 ×
    // s above and below takes 12 × s off the height.
    QCOMPARE(look.labelArea, QRectF(20 + 12 * s, 22 + 6 * s, 160 - 24 * s, 56 - 12 * s));
    QCOMPARE(look.labelPixelSize, 14 * s);
    // The badge is a square of 20 × s that sticks out 6 × s over the top right corner. With s =
    // 1.1 its left edge is 180 + 6.6 − 22 = 164.6 and its top 15.4.
    QCOMPARE(*look.badge, QRectF(180 + 6 * s - 20 * s, 22 - 6 * s, 20 * s, 20 * s));
    QCOMPARE(look.badgeFill, p.blackPearl);
    QVERIFY(!nodeLook(MindNode{}, {0, 0}, p, s).badge);
    // Ink nodes are dark, so the badge swaps its colours there; a dark badge would not stand out.
    const NodeLook inkBadge = nodeLook({.detail = MindDetail{}, .tone = MindTone::ink}, {0, 0}, p, s);
    QCOMPARE(inkBadge.badgeFill, QColor(Qt::white));
    QCOMPARE(inkBadge.badgeIcon, p.blackPearl);

    // Shapes: corners, the circle in the shorter side, the diamond through the sides' midpoints
    // with its wider label margins, the note's shadow, the smaller label below a height of 50.
    QCOMPARE(nodeLook(shaped(MindShape::box), {0, 0}, p, s).cornerRadius, 14 * s);
    const NodeLook note = nodeLook(shaped(MindShape::note), {0, 0}, p, s);
    QCOMPARE(note.cornerRadius, 6 * s);
    QVERIFY(note.shadow && note.shadow->offset == QPointF(0, 3 * s) && note.shadow->blur == 6 * s);
    QCOMPARE(note.shadow->color, AppColors::withAlpha(p.blackPearl, 0.1));
    QVERIFY(!look.shadow);
    // The box is 120 × 80, so the circle drawn takes the shorter side as its diameter and stays
    // centred.
    QCOMPARE(nodeLook(shaped(MindShape::circle, QSizeF(120, 80)), {0, 0}, p, s).circle, QRectF(-40, -40, 80, 80));
    const NodeLook diamond = nodeLook(shaped(MindShape::diamond), {0, 0}, p, s);
    QCOMPARE(diamond.diamond, QPolygonF({{0, -45}, {75, 0}, {0, 45}, {-75, 0}}));
    // A diamond narrows towards its ends, so 22% of the width is kept free at the side: −75 + 33 =
    // −42.
    QCOMPARE(diamond.labelArea.left(), -75 + 0.22 * 150);
    // Just under the limit: 49.9 gives the smaller label of 12 × s, while the pill's 56 above kept
    // 14 × s.
    QCOMPARE(nodeLook(shaped(MindShape::box, QSizeF(100, 49.9)), {0, 0}, p, s).labelPixelSize, 12 * s);
  }

  void panAndZoomStayWithinTheirLimits() {
    // View size, canvas size and margin. The margin is in canvas units, so on screen it grows and
    // shrinks with the zoom.
    const PanZoom limits({1000, 700}, {1000, 700}, 600);
    const ViewTransform start{1, {0, 0}};
    struct Case {
      const char* name;
      ViewTransform got;
      ViewTransform expected;
    };
    // Zooming keeps the canvas point under the fingers: 100 − 2 × 100 = −100. At 0.2 even the
    // canvas with its margins, 440 wide, is narrower than the view, so it is centred: (1000 − 200)
    // / 2 = 400. In the last case x would become 1000 − 400 × 0.5 = 800, but the margin now
    // measures 600 × 0.5 = 300 on screen and holds it there.
    const Case cases[] = {
        {"a small pan", limits.pan(start, {50, -30}), {1, {50, -30}}},
        {"no more than the margin beyond the left edge", limits.pan(start, {5000, 0}), {1, {600, 0}}},
        {"nor beyond the bottom edge", limits.pan(start, {0, -5000}), {1, {0, 700 - 1300}}},
        {"zoom keeps the focal point", limits.zoom(start, 2, {100, 100}), {2, {-100, -100}}},
        {"zoom in stops at 4", limits.zoom(start, 10, {0, 0}), {4, {0, 0}}},
        {"zoom out stops at 0.2, the canvas centred", limits.zoom(start, 0.01, {0, 0}), {0.2, {400, 280}}},
        {"zooming out at the margin pulls the view back inside",
         limits.zoom({1, {600, 0}}, 0.5, {1000, 350}),
         {0.5, {300, 175}}},
    };
    for (const Case& c : cases)
      QVERIFY2(near(c.got.scale, c.expected.scale) && near(c.got.translation, c.expected.translation),
               qPrintable(QString("%1: %2 at %3").arg(c.name).arg(c.got.scale).arg(text(c.got.translation))));
  }

  void dragsClampTheCentreAndResetPutsNodesBack() {
    auto clock = std::make_shared<test::FakeClock>();
    MindmapScreenState screen(smallMap(), std::nullopt, clock);
    // False means that no focus is wanted after the first frame, as no node was asked for.
    QVERIFY(!screen.layout({1000, 700}));
    QVERIFY(screen.laidOut());
    QCOMPARE(screen.transform(), fit({1000, 700}, {1000, 700}));

    // The fixed node lies over the first; the topmost box is hit.
    QCOMPARE(screen.nodeAt({140, 110}), 2);
    // The point is in canvas units and lies inside a, which spans 20 to 180 across, but left of c,
    // which starts at 70.
    QCOMPARE(screen.nodeAt({40, 90}), 0);
    QCOMPARE(screen.nodeAt({900, 600}), -1);

    // Dragging past the canvas edge stops the centre on it; the link follows at once.
    screen.pressNode(1);
    QVERIFY(screen.dragging());
    // While a node is dragged, pan and zoom must do nothing; otherwise the canvas would slide away
    // under the finger holding the node.
    const ViewTransform before = screen.transform();
    screen.pan({100, 0});
    screen.zoom(2, {0, 0});
    QCOMPARE(screen.transform(), before);
    // The offset is added to the current centre and the sum is clamped: 500 + 900 = 1400 stops at
    // 1000, and 100 − 40 = 60 is kept.
    screen.dragNode(1, {900, -40});
    QCOMPARE(screen.positions()[1], QPointF(1000, 60));
    // Counts from the clamped centre, not from where the pointer had gone: 1000 − 2000 and 60 −
    // 900 both stop at 0. The next drag of (300, 250) therefore lands exactly there.
    screen.dragNode(1, {-2000, -900});
    QCOMPARE(screen.positions()[1], QPointF(0, 0));
    screen.dragNode(1, {300, 250});
    QCOMPARE(screen.positions()[1], QPointF(300, 250));
    const LinkShape link = screen.linkShapes().value(0);
    // The arrow's tip lies on the moved node's outline, on the side facing a, so links are worked
    // out from the current positions and not from the document's.
    QVERIFY(link.arrow && near(link.arrow->at(0), edge(smallMap().nodes[1], {300, 250}, {100, 100})));
    screen.endDrag();
    QVERIFY(!screen.dragging());

    // A fixed node neither starts a drag nor moves; the end of a drag on it still ends dragging.
    screen.pressNode(2);
    QVERIFY(!screen.dragging());
    screen.dragNode(2, {10, 10});
    QCOMPARE(screen.positions()[2], QPointF(150, 110));
    screen.pressNode(0);
    screen.endDrag();
    QVERIFY(!screen.dragging());
    QSignalSpy detail(&screen, &MindmapScreenState::detailRequested);
    screen.tapNode(2);
    // Being fixed stops a node from moving, not from being tapped; the signal carries the node's
    // id.
    QCOMPARE(detail.value(0).value(0).toString(), QString("c"));

    // A new window size refits and drops the zoom but keeps the moved node; the same size does nothing.
    screen.zoom(2, {500, 350});
    QVERIFY(!screen.layout({600, 700}));
    QCOMPARE(screen.transform(), fit({600, 700}, {1000, 700}));
    QCOMPARE(screen.positions()[1], QPointF(300, 250));
    // Moves the view away from the fitted one first, so that an unwanted refit by the next layout
    // of the same size would show.
    screen.pan({10, 0});
    const ViewTransform panned = screen.transform();
    screen.layout({600, 700});
    QCOMPARE(screen.transform(), panned);

    // Reset: every node back, the canvas fitted.
    screen.reset();
    QCOMPARE(screen.positions()[1], QPointF(500, 100));
    // The fit uses the latest window size, 600 × 700, not the first one.
    QCOMPARE(screen.transform(), fit({600, 700}, {1000, 700}));
  }

  void thePanMarginFollowsTheUiScale() {
    MindmapScreenState screen(smallMap(), std::nullopt, std::make_shared<test::FakeClock>());
    // The scale multiplies the margin: 600 × 1.1 = 660, which is where the pan below stops. It is
    // set before the layout.
    screen.setUiScale(1.1);
    screen.layout({1000, 700});
    // The fitted scale is 0.96, so this factor brings it to 1, where the margin is as long on
    // screen as on the canvas.
    screen.zoom(1 / 0.96, {0, 0});  // zoom 1 at the origin
    screen.pan({5000, 0});
    QVERIFY(near(screen.transform().translation.x(), 660));
  }

  void aNodeAskedForIsFocusedAfterTheFirstFrame() {
    struct Case {
      const char* name;
      std::optional<QString> nodeId;
      bool closeFirst;
      bool focused;
    };
    // A case expects a focus only if the id names a node of the map and the screen is still open
    // when the first frame has passed.
    const Case cases[] = {
        {"a node of the map", "b", false, true},
        {"no node asked for", std::nullopt, false, false},
        {"a node the map lacks", "zz", false, false},
        {"the screen closed before the frame", "b", true, false},
    };
    for (const Case& c : cases) {
      MindmapScreenState screen(smallMap(), c.nodeId, std::make_shared<test::FakeClock>());
      QSignalSpy detail(&screen, &MindmapScreenState::detailRequested);
      // The answer says just whether an id was given, so it is true for "zz" as well. Whether the
      // map has that node is settled in focusAfterFirstFrame().
      QCOMPARE(screen.layout({1000, 700}), c.nodeId.has_value());
      if (c.closeFirst) screen.close();
      screen.focusAfterFirstFrame();
      // (500, 100) is the centre of b. Without a focus the fitted view from the first layout must
      // remain.
      const ViewTransform expected = c.focused ? focus({1000, 700}, {500, 100}) : fit({1000, 700}, {1000, 700});
      QVERIFY2(screen.transform() == expected, c.name);
      // Focusing a node also asks for its detail, once; a focus that does not happen must stay
      // silent too.
      QVERIFY2(detail.count() == (c.focused ? 1 : 0), c.name);
      // Only the first layout schedules the focus.
      QVERIFY2(!screen.layout({900, 700}), c.name);
    }
  }

  void theHintShowsThenFadesAndGoes() {
    struct Case {
      const char* name;
      QString hint;
      std::chrono::milliseconds closeAt;  // 0: stays open
    };
    const Case cases[] = {{"a hint", "Drag the nodes", 0ms}, {"no hint", "", 0ms}, {"closed early", "Drag", 2400ms}};
    for (const Case& c : cases) {
      auto clock = std::make_shared<test::FakeClock>();
      MindmapDoc doc = smallMap();
      doc.hint = c.hint;
      MindmapScreenState screen(doc, std::nullopt, clock);
      QStringList seen;
      // Writes the three flags as one line of text, so a whole run compares as a list and a
      // failure shows every step.
      const auto look = [&] {
        seen.append(QString("%1%2%3").arg(screen.hintShown() ? "shown" : "absent",
                                          screen.hintVisible() ? " visible" : " fading",
                                          screen.hintGone() ? " gone" : ""));
      };
      look();
      if (c.closeAt > 0ms) {
        clock->advance(c.closeAt);
        screen.close();
      }
      // Takes off the time already spent before closing, so the second look falls at 2499 ms in
      // all cases.
      clock->advance(2499ms - c.closeAt);
      look();
      clock->advance(1ms);
      look();
      clock->advance(449ms);
      look();
      clock->advance(1ms);
      look();
      // The looks fall at 0, 2499, 2500, 2949 and 2950 ms: the hint starts fading at 2500 and is
      // gone 450 later. Without a hint the timers run all the same and just nothing is shown.
      // Closing at 2400 freezes the state, so all five looks agree.
      const QStringList expected =
          c.closeAt > 0ms ? QStringList(5, "shown visible")
          : c.hint.isEmpty()
              ? QStringList{"absent visible", "absent visible", "absent fading", "absent fading", "absent fading gone"}
              : QStringList{"shown visible", "shown visible", "shown fading", "shown fading", "absent fading gone"};
      QVERIFY2(seen == expected, qPrintable(QString("%1: %2").arg(c.name, seen.join(", "))));
      // No wait may be left on the clock, whether the hint ran its course or the screen closed
      // first.
      QCOMPARE(clock->sleepers(), 0);
    }
  }
};

QTEST_GUILESS_MAIN(TestMindmapGeometry)

}  // namespace tst_mindmap_geometry

#include "tst_mindmap_geometry.moc"
