// The notes viewer's screen in QML over its real page and a generated document: pages drawn,
// the counter, the covers of a preview with their text, the docked contents on a wide window and
// the drawer on a narrow one, the bar's buttons, the link dialog and the keyboard. Any QML
// warning fails the test.
#include "app/core/router/screen_url.h"
#include "app/core/theme/theme_controller.h"
#include "app/features/notes/presentation/pdf_viewer_page.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/pdf_fixture.h"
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
using test::FakeHttpServer;
using test::findItem;

namespace tst_pdf_viewer_view {

class TestPdfViewerView : public QObject {
  Q_OBJECT

  std::unique_ptr<FakeHttpServer> server_;
  test::FakePageContext nav_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<PdfViewerPage> page_;
  QQuickItem* root_ = nullptr;

  QQuickItem* find(const char* name) {
    QQuickItem* found = findItem(root_, name);
    if (!found) qWarning("no item %s", name);
    return found;
  }
  void click(QQuickItem* at) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at->mapToScene({at->width() / 2, at->height() / 2}).toPoint());
  }
  static QString accessibleName(QQuickItem* item) {
    return QQmlProperty(item, "Accessible.name", qmlContext(item)).read().toString();
  }

  void show(int width, PdfViewerArgs args) {
    args.url = server_->origin() + "/notes.pdf";
    page_ = std::make_unique<PdfViewerPage>(
        PdfViewerPage::Deps{.pages = nav_, .fetcher = std::make_shared<PdfDocumentFetcher>()}, std::move(args));
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, 800);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Notes", "PdfViewerScreen"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page_.get())}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    server_ = std::make_unique<FakeHttpServer>();
    test::PdfFixture f;
    f.pages = 12;
    f.outline = {{"Stacks", 1, {{"Push and pop", 2, {}}}}, {"Queues", 5, {}}};
    f.links = {{1, QRectF(100, 200, 200, 40), "https://example.org/more", 0}};
    server_->on("GET", "/notes.pdf", FakeHttpServer::Response::raw(200, test::makePdf(f), "application/pdf"));
    nav_ = {};
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
  }

  void pagesCounterAndCoversWide() {
    test::WarningGuard guard;
    show(1280, {.title = "Arrays and linked lists — notes", .previewPages = 2, .unitIndex = 3});
    QCOMPARE(find("pdfTitle")->property("text").toString(), QString("Arrays and linked lists — notes"));
    QTRY_VERIFY(find("pdfPageCounter") && find("pdfPageCounter")->isVisible());
    QCOMPARE(find("pdfPageCounterText")->property("text").toString(), QString("1 / 12"));
    QVERIFY(!find("pdfSpinner")->isVisible());

    // The first page is drawn (the black band across its top is there); page 2 is not covered.
    QQuickItem* first = find("pdfPageImage1");
    QTRY_VERIFY(first->property("drawn").toBool());
    const QImage shot = window_->grabWindow();
    const QPointF band = first->mapToScene({first->width() / 2, 5});
    QVERIFY(qGray(shot.pixel(band.toPoint())) < 40);
    QVERIFY(!findItem(find("pdfPage2"), "pdfPageCover")->isVisible());

    // Docked contents from the outline, the first row current; no bookmark button without a hook.
    QTRY_VERIFY(find("pdfContentsRow2"));
    QVERIFY(find("pdfDockedContents")->isVisible());
    QVERIFY(!find("pdfNoContents")->isVisible());
    QVERIFY(find("pdfContentsButton")->isVisible());
    QVERIFY(!find("pdfBookmarkButton")->isVisible());
    QVERIFY(!find("pdfDrawer")->isVisible());

    // A row jumps (animated) and the counter follows.
    QSignalSpy scrolled(page_.get(), &PdfViewerPage::scrollRequested);
    click(find("pdfContentsRow2"));
    QCOMPARE(scrolled.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(page_->currentPage(), 5, 15000);  // an animated scroll: slow under load
    QTRY_COMPARE(find("pdfPageCounterText")->property("text").toString(), QString("5 / 12"));
    // Pages past the preview are covered exactly, with the sessional they are kept for.
    QQuickItem* fifth = find("pdfPage5");
    QQuickItem* cover = findItem(fifth, "pdfPageCover");
    QVERIFY(cover && cover->isVisible());
    QCOMPARE(cover->size(), fifth->size());
    QCOMPARE(findItem(cover, "pdfCoverTitle")->property("text").toString(), QString("Reserved for Sessional 2"));

    // The bar's contents button collapses the docked panel.
    click(find("pdfContentsButton"));
    QTRY_VERIFY(!find("pdfDockedContents")->isVisible() || find("pdfDockedContents")->parentItem()->width() == 0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void drawerOnANarrowWindowAndTheKeyboard() {
    test::WarningGuard guard;
    show(480, {.title = "Notes"});
    QTRY_VERIFY(find("pdfPageCounter") && find("pdfPageCounter")->isVisible());
    QTRY_VERIFY(find("pdfContentsButton")->isVisible());
    QVERIFY(!find("pdfDrawer")->isVisible());
    QVERIFY(!find("pdfDockedContents")->isVisible());

    // Tab from the close button reaches the contents button; Enter opens the drawer.
    QQuickItem* close = find("pdfCloseButton");
    close->forceActiveFocus();
    QCOMPARE(accessibleName(close), QString("Close"));
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QQuickItem* contents = find("pdfContentsButton");
    QVERIFY(contents->hasActiveFocus());
    QVERIFY(findItem(contents, "focusRing")->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QVERIFY(page_->drawerOpen());
    QQuickItem* drawer = find("pdfDrawer");
    QTRY_COMPARE(drawer->x(), 0.0);
    // A tap on the scrim closes it.
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(440, 400));
    QVERIFY(!page_->drawerOpen());
    QTRY_VERIFY(!drawer->isVisible());

    // Every bar button has a name.
    for (const char* name : {"pdfThemeButton", "pdfZoomInButton", "pdfZoomOutButton"})
      QVERIFY2(!accessibleName(find(name)).isEmpty(), name);
    QCOMPARE(accessibleName(find("pdfThemeButton")), QString("Dark theme"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aWebLinkAsksFirst() {
    test::WarningGuard guard;
    show(480, {.title = "Notes"});
    QQuickItem* first = nullptr;
    QTRY_VERIFY((first = find("pdfPageImage1")) && first->property("drawn").toBool());
    const double k = page_->layout().pixelsPerPoint(1);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, first->mapToScene({150 * k, 220 * k}).toPoint());
    QQuickItem* dialog = nullptr;
    QTRY_VERIFY((dialog = find("pdfLinkDialog")) && dialog->isVisible());
    QCOMPARE(find("pdfLinkAddress")->property("text").toString(), QString("https://example.org/more"));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(page_->pendingLink().isEmpty());
    QVERIFY(nav_.links.isEmpty());
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, first->mapToScene({150 * k, 220 * k}).toPoint());
    QTRY_VERIFY(find("pdfLinkOpen") && find("pdfLinkOpen")->isVisible());
    click(find("pdfLinkOpen"));
    QCOMPARE(nav_.links, (QList<QUrl>{QUrl("https://example.org/more")}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void darkReading() {
    test::WarningGuard guard;
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("dark")));
    show(480, {.title = "Notes"});
    QQuickItem* first = nullptr;
    QTRY_VERIFY((first = find("pdfPageImage1")) && first->property("drawn").toBool());
    const QImage shot = window_->grabWindow();
    // White paper is seen as #0E1830, the black band as #E6EAF2; the counter is a light pill.
    const QColor paper = shot.pixelColor(first->mapToScene({first->width() / 2, first->height() - 20}).toPoint());
    QVERIFY2(std::abs(paper.red() - 0x0E) <= 2 && std::abs(paper.blue() - 0x30) <= 2, qPrintable(paper.name()));
    const QColor band = shot.pixelColor(first->mapToScene({first->width() / 2, 5}).toPoint());
    QVERIFY2(std::abs(band.red() - 0xE6) <= 2 && std::abs(band.blue() - 0xF2) <= 2, qPrintable(band.name()));
    QCOMPARE(find("pdfPageCounter")->property("color").value<QColor>(), QColor("#E6EAF2"));
    QCOMPARE(accessibleName(find("pdfThemeButton")), QString("Light theme"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestPdfViewerView)

}  // namespace tst_pdf_viewer_view

#include "tst_pdf_viewer_view.moc"
