// A small view bound to the design system follows language, theme and window width at run time.
#include "app/core/layout/scale.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/theme_controller.h"
#include "tests/fakes/test_support.h"

#include <QCoro/QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;

namespace tst_design_system_view {

namespace {
// Both tests compile this source at run time and reach its items by objectName, so an item renamed
// here has to be renamed in the C++ checks too. Its bindings draw on the design system's QML
// types, which lets a change of language, theme or width be read off an ordinary Qt property.
const char* kProbe = R"(
import QtQuick
import Velmora

ScaleHost {
    anchors.fill: parent

    Text {
        objectName: "label"
        text: AppStrings.english + " / " + AppStrings.courseCount(2)
        color: AppColors.nautilus
        font: AppText.sans(16, { weight: 600 }).font
    }
    Rectangle {
        objectName: "box"
        width: AppScale.s(100)
        height: 10
        color: AppTheme.current.pageBackground
        visible: Adaptive.isWide
    }
    ContentColumn {
        objectName: "column"
        width: 800
        height: 100
        maxWidth: 300
        Item { objectName: "child"; height: 20 }
    }
}
)";
}  // namespace

// Each test owns its window, engine and root item, while language and theme mode are set through
// static calls and outlast the test that changes them.
class TestDesignSystemView : public QObject {
  Q_OBJECT

  template <class T = QQuickItem>
  T* find(QObject* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
  }

 private slots:
  void initTestCase() {
    test::isolateUserFolders();
    AppFonts::registerAll();
  }

  void bindingsFollowLanguageThemeAndWidth() {
    test::WarningGuard guard;
    QCoro::waitFor(ThemeController::load(nullptr, nullptr));
    AppStrings::use(QStringLiteral("en"));

    QQuickWindow window;
    window.resize(480, 600);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kProbe, QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("Probe.qml"))));
    // create() hands ownership to the caller. Declared after the window and the engine, the object
    // is destroyed before both; setParentItem() gives it only a visual parent, not an owner.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* root = qobject_cast<QQuickItem*>(object.get());
    // The root fills its parent, so it has no width to follow until it gets one here.
    root->setParentItem(window.contentItem());
    window.show();

    auto* label = find(root, "label");
    auto* box = find(root, "box");
    // A narrow window is scaled from the start.
    QCOMPARE(Scale::factor(), 110.0 / 103.0);
    QCOMPARE(box->width(), 100 * 110.0 / 103.0);
    QCOMPARE(box->isVisible(), false);
    QCOMPARE(label->property("text").toString(), QStringLiteral("English / 2 courses"));
    // 16 * 110 / 103 is about 17.09 and a pixel size is whole, so 17; at factor 1.0 it is 16
    // again.
    QCOMPARE(label->property("font").value<QFont>().pixelSize(), 17);
    QCOMPARE(label->property("color").value<QColor>(), AppPalette::velmora().nautilus);

    AppStrings::use(QStringLiteral("hi"));
    QCOMPARE(label->property("text").toString(), QStringLiteral("अंग्रेज़ी / 2 कोर्स"));
    AppStrings::use(QStringLiteral("te"));
    QCOMPARE(label->property("text").toString(), QStringLiteral("ఇంగ్లీష్ / 2 కోర్సులు"));

    QCoro::waitFor(ThemeController::setMode(QStringLiteral("dark")));
    QCOMPARE(label->property("color").value<QColor>(), AppPalette::dark().nautilus);
    // The theme's colours move to the dark ones over 200 ms.
    QTRY_COMPARE_WITH_TIMEOUT(box->property("color").value<QColor>(), AppPalette::dark().paper, 2000);

    window.resize(900, 600);
    // The new width arrives through the event loop, so the factor is polled; once it is 1.0 the
    // bound values are compared without waiting.
    QTRY_COMPARE(Scale::factor(), 1.0);
    QCOMPARE(box->width(), 100.0);
    QCOMPARE(box->isVisible(), true);
    QCOMPARE(label->property("font").value<QFont>().pixelSize(), 16);

    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
    // Puts the shared mode and language back for whichever test runs next.
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
    AppStrings::use(QStringLiteral("en"));
  }

  void contentColumnCapsAndCentres() {
    QQuickWindow window;
    window.resize(1000, 600);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kProbe, QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("Probe.qml"))));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(object);
    auto* root = qobject_cast<QQuickItem*>(object.get());
    root->setParentItem(window.contentItem());
    window.show();

    auto* column = find(root, "column");
    auto* child = find(root, "child");
    // The column is 800 wide but caps its content at 300, which leaves (800 - 300) / 2 = 250 on
    // the left.
    QTRY_COMPARE(child->width(), 300.0);
    QCOMPARE(child->x(), 250.0);
    QCOMPARE(child->y(), 0.0);
    QCOMPARE(child->height(), 20.0);

    column->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)));
    column->setWidth(200);
    // At 200 the column is narrower than its cap, so the child takes the full width; vertical
    // centring puts it at (100 - 20) / 2 = 40.
    QTRY_COMPARE(child->width(), 200.0);
    QCOMPARE(child->x(), 0.0);
    QCOMPARE(child->y(), 40.0);
  }
};

// A QQuickWindow needs a GUI application object, which the guiless main would not create.
QTEST_MAIN(TestDesignSystemView)

}  // namespace tst_design_system_view

#include "tst_design_system_view.moc"
