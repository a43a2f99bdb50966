// The view kit in QML: a gallery of every view renders in the light and dark palettes without a
// QML warning, and the views behave as screens rely on. With VELMORA_GALLERY_DIR set, the gallery
// is saved there as PNG (run under xvfb-run with QT_QPA_PLATFORM=xcb to look at it).
#include "app/core/layout/scale.h"
#include "app/core/rewards/mudra_reward.h"
#include "app/core/rewards/reward_overlay.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/palette_color_mapper.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/widgets/breathing_player.h"
#include "app/core/widgets/intro_loop_player.h"
#include "app/core/widgets/palette_svg_item.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace velmora;
using velmora::test::findItem;

namespace tst_view_kit_view {

class TestViewKitView : public QObject {
  Q_OBJECT

  QQuickWindow* window_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  RewardBus bus_;
  QQuickItem* root_ = nullptr;
  QTemporaryDir dir_;

  template <class T = QQuickItem>
  T* find(const char* name) {
    auto* found = qobject_cast<T*>(findItem(root_, name));
    if (!found) qWarning("no item %s", name);
    return found;
  }

  void click(QQuickItem* item, QPointF at = {}) {
    const QPointF local = at.isNull() ? QPointF(item->width() / 2, item->height() / 2) : at;
    QTest::mouseClick(window_, Qt::LeftButton, {}, item->mapToScene(local).toPoint());
  }

  void saveShot(const QString& name) {
    const QString out = qEnvironmentVariable("VELMORA_GALLERY_DIR");
    if (out.isEmpty()) return;
    QTest::qWait(300);
    window_->grabWindow().save(out + QLatin1Char('/') + name);
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();

    // A small picture for the avatar that loads from a local file.
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(QColor(0x5B86B0));
    QVERIFY(face.save(dir_.filePath("face.png")));

    test::WarningGuard guard;
    window_ = new QQuickWindow;
    window_->resize(1100, 900);
    engine_ = new QQmlEngine;
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(engine_,
                            QUrl::fromLocalFile(test::sourceDir() + "/tests/app/widgets/fixtures/Gallery.qml"));
    QObject* object = component.create();
    QVERIFY2(object, qPrintable(component.errorString()));
    root_ = qobject_cast<QQuickItem*>(object);
    root_->setProperty("svgPath", test::sourceDir() + "/tests/app/widgets/fixtures/art.svg");
    root_->setProperty("avatarPath", "file://" + dir_.filePath("face.png"));
    root_->setParentItem(window_->contentItem());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    find("overlay")->setProperty("bus", QVariant::fromValue(&bus_));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void cleanupTestCase() {
    delete root_;
    delete engine_;
    delete window_;
  }

  void galleryRendersInBothPalettes() {
    test::WarningGuard guard;
    saveShot("gallery-light.png");
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("dark")));
    QTRY_COMPARE(root_->property("color").value<QColor>(), AppColors::openBook());
    saveShot("gallery-dark.png");
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
    QTRY_COMPARE(root_->property("color").value<QColor>(), AppColors::openBook());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void buttons() {
    // Busy: the spinner before the caption, no icon, and taps ignored.
    auto* busy = find("busyPill");
    QVERIFY(findItem(busy, "spinner")->isVisible());
    QVERIFY(!findItem(busy, "trailingIcon")->isVisible());
    click(busy);
    QCOMPARE(root_->property("toggles").toInt(), 0);
    // Outlined with a fill: the fill, the deep-blue border and the bold caption.
    auto* outlined = find("outlinedPill");
    auto* background = findItem(outlined, "background");
    QCOMPARE(background->property("color").value<QColor>(), AppColors::openBook());
    QCOMPARE(background->property("border").value<QObject*>()->property("color").value<QColor>(),
             AppColors::nautilus());
    QCOMPARE(findItem(outlined, "caption")->property("font").value<QFont>().weight(), QFont::Bold);
    // Filled and muted: washed-out background, white caption, no border.
    auto* muted = find("mutedPill");
    auto* mutedBackground = findItem(muted, "background");
    QCOMPARE(mutedBackground->property("color").value<QColor>(), AppColors::buttonMuted());
    QCOMPARE(mutedBackground->property("border").value<QObject*>()->property("width").toReal(), 0.0);
    QCOMPARE(findItem(muted, "caption")->property("color").value<QColor>(), QColor(Qt::white));
  }

  void aPillsCaptionGivesWayWithoutFeedingBack() {
    // A pill narrowed below its caption wraps the caption inside itself; its implicit width stays
    // the caption's one-line width, which a pill without a width of its own takes.
    test::WarningGuard guard;
    QQmlComponent component(engine_);
    component.setData(R"(import QtQuick
import Velmora
Item {
    width: 600
    height: 200
    PillButton { objectName: "narrowing"; width: parent.width; label: "Enrol in this course today"; icon: 57661 }
    Row { y: 80; PillButton { objectName: "natural"; label: "Enrol in this course today"; icon: 57661 } }
})",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* host = qobject_cast<QQuickItem*>(object.get());
    QVERIFY2(host, qPrintable(component.errorString()));
    host->setParentItem(window_->contentItem());
    auto* pill = findItem(host, "narrowing");
    auto* caption = findItem(pill, "caption");
    const qreal natural = pill->implicitWidth();
    QCOMPARE(findItem(host, "natural")->width(), natural);
    QCOMPARE(caption->property("lineCount").toInt(), 1);
    host->setWidth(150);
    QTRY_VERIFY(caption->property("lineCount").toInt() > 1);
    QVERIFY(caption->width() <= pill->width() - 24);
    QCOMPARE(pill->implicitWidth(), natural);
    host->setWidth(600);
    QTRY_COMPARE(caption->property("lineCount").toInt(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void topBarLayouts() {
    // Each layout shows only its own actions.
    auto* left = find("topBar");
    QVERIFY(findItem(left, "searchIcon")->isVisible());
    QVERIFY(!findItem(left, "backButton")->isVisible());
    auto* centred = find("centredBar");
    QVERIFY(!findItem(centred, "searchIcon")->isVisible());
    QVERIFY(findItem(centred, "backButton")->isVisible());
    QCOMPARE(left->height(), 71 * Scale::factor());
    // A tab page's bar gives way to the side navigation on a wide window (this one is 1100 wide).
    QCOMPARE(find("shellTabBar")->height(), 0.0);
    QVERIFY(!find("shellTabBar")->isVisible());
    // The action icons keep their unscaled offsets from the right edge.
    auto* profile = findItem(left, "profileIcon");
    QVERIFY(qAbs(left->width() - (profile->x() + profile->width()) - 20.5) < 0.01);
  }

  void expandableTextTogglesThroughItsLink() {
    auto* text = find("expandable");
    auto* label = findItem(text, "label");
    const QString collapsed = label->property("text").toString();
    QVERIFY2(collapsed.contains(QString::fromUtf8("…<a href")), qPrintable(collapsed));
    QVERIFY(collapsed.contains("Read more"));
    QCOMPARE(label->property("lineCount").toInt(), 4);
    // The link closes the fourth line: find a point on it and click there.
    QPointF onLink;
    for (qreal x = label->width(); x > 0 && onLink.isNull(); x -= 3) {
      QString link;
      const qreal y = label->height() * 7 / 8;  // the middle of the fourth line
      QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
      if (link == "toggle") onLink = QPointF(x, y);
    }
    QVERIFY(!onLink.isNull());
    click(label, onLink);
    const bool toggled = root_->property("toggles").toInt() == 1;
    QVERIFY(toggled);
    // The description keeps its own state: it fits, so it has no link.
    QVERIFY(!findItem(find("description"), "label")->property("text").toString().contains("<a"));
  }

  void errorAndRefresh() {
    auto* error = find("errorState");
    QVERIFY(findItem(error, "retryButton"));
    QCOMPARE(findItem(error, "title")->property("text").toString(), QString::fromUtf8("Something doesn’t feel right."));
    // Taller content than space: it scrolls.
    QVERIFY(error->property("contentHeight").toReal() >= error->height());
    auto* refresh = find("refreshBar");
    QVERIFY(!refresh->isEnabled());  // taps pass through
    // Off: the moving bar goes at once, the strip keeps its height; on again: it fades in.
    auto* track = refresh->childItems().first();
    refresh->setProperty("active", false);
    QVERIFY(!track->isVisible());
    QCOMPARE(refresh->height(), 3 * Scale::factor());
    refresh->setProperty("active", true);
    QVERIFY(track->opacity() < 0.5);
    QTRY_COMPARE(track->opacity(), 1.0);
    // A sheet is its design height less 24 (× scale), with no bottom inset here.
    QCOMPARE(find("sheet")->height(), 180 - 24 * Scale::factor());
  }

  // A person's picture is a server address: a local file is never read, the initials stay.
  void avatars() {
    QVERIFY(findItem(find("avatarMissing"), "initialsDisc")->isVisible());
    test::drainEvents();
    QVERIFY(findItem(find("avatarFile"), "initialsDisc")->isVisible());
    QVERIFY(findItem(find("avatarFile"), "picture")->property("source").toUrl().isEmpty());
  }

  void loopVideosPlayTheShippedAssets() {
    auto* intro = find("intro")->findChild<IntroLoopPlayer*>();
    auto* breathing = find("breathing")->findChild<BreathingPlayer*>();
    // The shipped videos decode and play (frames are not drawn offscreen, but the players run).
    QTRY_VERIFY_WITH_TIMEOUT(intro->ready() || intro->failed(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(breathing->ready() || breathing->failed(), 10000);
    QVERIFY(!intro->failed());
    QVERIFY(!breathing->failed());
  }

  void paletteSvgMapsWhiteToPaperInTheDarkPalette() {
    const PaletteColorMapper dark(AppPalette::dark(), true);
    const QByteArray svg =
        R"(<rect fill="#FFFFFF"/><rect style="fill:#263A61"/><rect fill="white"/><rect fill="#263A6180"/>)";
    const QByteArray out = recolorSvg(svg, [&dark](const QColor& c) { return dark.substitute(c); });
    QCOMPARE(
        out,
        QByteArray(
            R"(<rect fill="#0b162d"/><rect style="fill:#3f62a8"/><rect fill="#0b162d"/><rect fill="#3f62a880"/>)"));
    const PaletteColorMapper keepWhite(AppPalette::dark(), false);
    QVERIFY(recolorSvg(svg, [&keepWhite](const QColor& c) { return keepWhite.substitute(c); }).contains("#ffffff"));
    QVERIFY(find<PaletteSvg>("svg")->loaded());
  }

  void rewardsAreCelebratedOneListAtATime() {
    test::WarningGuard guard;
    auto* overlay = find("overlay");
    bus_.announce({{10, "Opened the notes"}, {15, "Finished the quiz"}});
    bus_.announce({{1, "Daily streak"}});
    auto* state = overlay->findChild<RewardOverlayState*>();
    QTRY_VERIFY(state->active());
    QTRY_COMPARE(state->waiting(), 1);
    auto* timeline = findItem(overlay, "celebration")->findChild<RewardTimeline*>();
    QVERIFY(timeline);
    QCOMPARE(timeline->total(), 25);
    auto* band = findItem(overlay, "continueBand");
    timeline->setProperty("elapsed", 1900);  // button about 0.24: not yet
    click(band);
    QCOMPARE(state->showingRewards().size(), 2);
    // The run ends and rests on its final frame.
    QTRY_COMPARE_WITH_TIMEOUT(timeline->elapsed(), RewardTimeline::kDurationMs, 10000);
    QCOMPARE(findItem(overlay, "count")->property("text").toString(), QString("+25"));
    saveShot("celebration.png");
    click(band);
    QTRY_COMPARE(state->showingRewards(), (QList<MudraReward>{{1, "Daily streak"}}));
    QTRY_VERIFY(findItem(overlay, "celebration"));
    QPointer<RewardTimeline> second = findItem(overlay, "celebration")->findChild<RewardTimeline*>();
    QVERIFY(second && second != timeline);
    QTRY_COMPARE_WITH_TIMEOUT(second->elapsed(), RewardTimeline::kDurationMs, 10000);
    QCOMPARE(findItem(overlay, "word")->property("text").toString(), QString("mudra"));
    click(findItem(overlay, "continueBand"));
    QTRY_VERIFY(!state->active());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestViewKitView)

}  // namespace tst_view_kit_view

#include "tst_view_kit_view.moc"
