// The layout check of the view tests and the screenshot tool over small scenes: which cuts and
// covers it reports, and what it leaves out (scroll areas, decorative layers, what lies under a
// scrim, faint layers, a ring outside its control).
#include "tests/fakes/layout_check.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <QtTest>

using namespace velmora;

namespace tst_layout_check_view {

// Runs test::layoutFindings over small QML scenes, one per data row. The engine and window are
// made once and shared by the rows; each row builds its own page, puts it in the window, waits for
// a frame and compares the findings. The page is a local of the test, so it is gone before the
// next row starts and cannot show up in that row's findings.
class TestLayoutCheckView : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;
  // Declared after the engine, so it is destroyed first, the same order cleanupTestCase keeps.
  std::unique_ptr<QQuickWindow> window_;

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_ = std::make_unique<QQuickWindow>();
    // Same size as the page of each scene, so the page's edge is also the window's edge.
    window_->resize(400, 300);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Window first, while the engine is still alive.
  void cleanupTestCase() {
    window_.reset();
    engine_.reset();
  }

  // Each scene is the body of a 400 × 300 page on a white background; "words" is the text looked
  // at. The finding expected is given by its start, or none.
  void findsCutAndCoveredTexts_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("expected");
    const QString words = QStringLiteral("Text { id: words; objectName: 'words'; text: 'Processes and programs' } ");
    QTest::newRow("clean") << words << QString();
    QTest::newRow("cut by an ancestor's clip") << "Item { clip: true; width: 60; height: 40; " + words + "}"
                                               << "cut \"Processes and programs\" (words) by the clip of Item";
    QTest::newRow("cut by its own box")
        << "Text { objectName: 'words'; clip: true; width: 40; text: 'Processes and programs' }"
        << "cut \"Processes and programs\" (words) by its own box";
    // No ancestor clips here: from x 350 only 50 px are left of the window's 400, less than the
    // text needs.
    QTest::newRow("cut by the window's edge") << "Item { x: 350; " + words + "}"
                                              << "cut \"Processes and programs\" (words) by the window's edge";
    // The text starts at y 50 under a clip 40 high, so no part of it shows. A text wholly out of
    // sight is no finding, unlike one cut partway.
    QTest::newRow("clipped away whole") << "Item { clip: true; width: 60; height: 40; Item { y: 50; " + words + "} }"
                                        << QString();
    QTest::newRow("a scroll area clips while it scrolls")
        << "Flickable { clip: true; width: 100; height: 20; contentWidth: 300; contentHeight: 20; " + words + "}"
        << QString();
    // The content is exactly as large as the view, so no scrolling can bring the lower part of the
    // letters into the 8 px.
    QTest::newRow("a scroll area that cannot move that way cuts")
        << "Flickable { clip: true; width: 300; height: 8; contentWidth: 300; contentHeight: 8; " + words + "}"
        << "cut";
    QTest::newRow("covered by a fill drawn above")
        << words + "Rectangle { x: 20; width: 30; height: 30; color: 'steelblue' }"
        << "covered \"Processes and programs\" (words) by Rectangle";
    // Both texts start at x 0 and overlap from y 4. The later sibling is drawn on top, so only the
    // earlier one is reported, and the cover is named by its objectName where the plain Rectangle
    // above goes by its type.
    QTest::newRow("covered by another text") << words + "Text { objectName: 'pill'; y: 4; text: '1 / 5' }"
                                             << "covered \"Processes and programs\" (words) by pill";
    QTest::newRow("a fill drawn beneath does not cover")
        << "Rectangle { width: 200; height: 30; color: 'steelblue' } " + words << QString();
    QTest::newRow("a faint layer does not cover")
        << words + "Rectangle { width: 200; height: 30; color: 'steelblue'; opacity: 0.1 }" << QString();
    QTest::newRow("a decorative layer does not cover")
        << words + "Item { Decorative.layer: true; Rectangle { width: 200; height: 30; color: 'steelblue' } }"
        << QString();
    // The second rectangle lies over the words and would count as a cover, but the half-opaque
    // scrim between them already takes the words out of the check.
    QTest::newRow("texts beneath a scrim are not looked at")
        << words + "Rectangle { width: 400; height: 300; color: '#80000000' } Rectangle { width: 200; height: 30 }"
        << QString();
    QTest::newRow("texts beneath a scrim over part of the window are not looked at")
        << "Item { x: 120; y: 20; " + words + "} Rectangle { x: 100; width: 300; height: 300; color: '#80000000' }"
        << QString();
    // A Rectangle draws its border inwards, so 4 px of it lie over the start of the text although
    // the middle is transparent.
    QTest::newRow("a ring drawn inside its box covers the first letters")
        << "Item { x: 20; y: 20; width: words.implicitWidth; height: words.implicitHeight; " + words +
               "Rectangle { anchors.fill: parent; color: 'transparent'; border.width: 4 } }"
        << "covered";
    // The margins of -5 push the box out 5 px on each side. The 4 px border then ends 1 px short
    // of the text.
    QTest::newRow("a ring outside its box covers nothing")
        << "Item { x: 20; y: 20; width: words.implicitWidth; height: words.implicitHeight; " + words +
               "Rectangle { anchors.fill: parent; anchors.margins: -5; color: 'transparent'; border.width: 4 } }"
        << QString();
  }
  void findsCutAndCoveredTexts() {
    QFETCH(QString, scene);
    QFETCH(QString, expected);
    test::WarningGuard guard;
    QQmlComponent component(engine_.get());
    component.setData(
        ("import QtQuick\nimport Velmora\nRectangle { width: 400; height: 300; color: 'white'; " + scene + " }")
            .toUtf8(),
        QUrl());
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(page, qPrintable(component.errorString()));
    // An item made from C++ has no visual parent and is not drawn until it gets one, so this comes
    // before the wait for a frame.
    page->setParentItem(window_->contentItem());
    QVERIFY(test::waitForFrame(window_.get()));

    const QStringList findings = test::layoutFindings(window_.get());
    if (expected.isEmpty()) {
      QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    } else {
      // Exactly one: a scene with a single fault must not be reported twice, nor the covering item
      // along with the covered text.
      QCOMPARE(findings.size(), 1);
      QVERIFY2(findings.constFirst().startsWith(expected), qPrintable(findings.constFirst()));
    }
    QVERIFY(guard.qmlWarnings().isEmpty());
  }
};

QTEST_MAIN(TestLayoutCheckView)

}  // namespace tst_layout_check_view

#include "tst_layout_check_view.moc"
