// Server rich text that is small but costly to lay out (tables nested deep, tags left open by the
// thousand, one word of a million letters) is shown in a bounded time, not the tens of seconds
// that froze the window; the view still lays its text out as the column and line height say.
#include "app/core/format/shown_text.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using namespace velmora;

namespace tst_rich_text_view {

class TestRichTextView : public QObject {
  Q_OBJECT

  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickItem> view_;

  // A view 400 wide in a shown window, with the font and line height of a question's answer.
  QQuickItem* makeView() {
    QQmlComponent component(engine_.get());
    component.setData(
        "import QtQuick\nimport Velmora\n"
        "RichTextView { width: 400; height: implicitHeight; font.pixelSize: 15; lineHeight: 1.4 }",
        QUrl());
    view_.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!view_)
      qWarning("%s", qPrintable(component.errorString()));
    else
      view_->setParentItem(window_->contentItem());
    return view_.get();
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(480, 600);
    window_->show();
    QVERIFY(test::waitForFrame(window_.get()));
  }
  void cleanup() { view_.reset(); }
  void cleanupTestCase() {
    view_.reset();
    window_.reset();
    engine_.reset();
  }

  void costlyTextShowsInBoundedTime_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");  // a part of the accessible text
    QTest::newRow("tables nested 16 deep") << QStringLiteral("<table><tr><td>").repeated(16) + "x"
                                           << "x";
    QTest::newRow("64 KB of unclosed bold") << QStringLiteral("<b>x").repeated(16'384) << "xxxx";
    // Cut long before its end.
    QTest::newRow("1 MB of unclosed bold") << QStringLiteral("<b>").repeated(350'000) + "x"
                                           << "…";
    QTest::newRow("a word of 1 MB") << QStringLiteral("x").repeated(1'000'000) << QStringLiteral("x").repeated(100);
  }
  // Each took from 2 to over 90 seconds; now well under the one second allowed here for a loaded
  // machine (the benchmark gives the figures).
  void costlyTextShowsInBoundedTime() {
    QFETCH(QString, html);
    QFETCH(QString, shown);
    test::WarningGuard guard;
    QQuickItem* view = makeView();
    QVERIFY(view);
    QVERIFY(test::waitForFrame(window_.get()));
    QElapsedTimer clock;
    clock.start();
    view->setProperty("html", html);
    QVERIFY(test::waitForFrame(window_.get()));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    // Laid out in the column; what is read out is the shown text, without the breaks the view added.
    QVERIFY(view->height() > 0);
    QVERIFY(view->implicitWidth() <= view->width());
    const QString read = view->property("plainText").toString();
    QVERIFY2(read.contains(shown), qPrintable(read.left(40)));
    QVERIFY(!read.contains(QChar(0x200B)));
    QVERIFY(read.size() <= kShownTextLimit + 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // A text of many screens in a scrolled list: its words show wherever the window looks, though
  // only the part in the window is drawn.
  void aLongTextShowsWhereverItIsScrolled() {
    QQmlComponent component(engine_.get());
    component.setData(
        "import QtQuick\nimport Velmora\n"
        "Flickable { width: 480; height: 600; contentHeight: text.height\n"
        "  RichTextView { id: text; objectName: \"text\"; width: 400; height: implicitHeight; font.pixelSize: 15 } }",
        QUrl());
    view_.reset(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(view_, qPrintable(component.errorString()));
    view_->setParentItem(window_->contentItem());
    QQuickItem* text = test::findItem(view_.get(), "text");
    QVERIFY(text);
    text->setProperty("html", ("<p>" + QStringLiteral("word ").repeated(40) + "</p>").repeated(100));
    const qreal end = view_->property("contentHeight").toReal() - view_->height();
    QVERIFY2(end > 3000, qPrintable(QString::number(end)));
    for (const qreal y : {0.0, end / 2, end}) {
      view_->setProperty("contentY", y);
      QVERIFY(test::waitForFrame(window_.get()));
      const QImage shot = window_->grabWindow();
      int ink = 0;
      for (int py = 0; py < 600; py += 2)
        for (int px = 0; px < 400; px += 2) ink += qGray(shot.pixel(px, py)) < 128;
      QVERIFY2(ink > 500, qPrintable(QStringLiteral("at %1: %2 dark pixels").arg(y).arg(ink)));
    }
  }

  // The line height reaches every block, in lists and tables too; the last line has no spacing.
  void lineHeightOnEveryBlock() {
    QQuickItem* view = makeView();
    QVERIFY(view);
    view->setProperty("html", "<p>a</p><ul><li>b</li></ul><table><tr><td>c</td></tr></table><p>d</p>");
    view->setProperty("lineHeight", 1.0);
    const qreal single = view->implicitHeight();
    view->setProperty("lineHeight", 2.0);
    const qreal twice = view->implicitHeight();
    // With one block left out, the text would be at least a line shorter.
    QVERIFY2(single > 0 && twice > single * 1.45, qPrintable(QStringLiteral("%1 %2").arg(single).arg(twice)));
  }
};

QTEST_MAIN(TestRichTextView)

}  // namespace tst_rich_text_view

#include "tst_rich_text_view.moc"
