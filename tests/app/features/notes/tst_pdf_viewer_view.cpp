// The notes viewer's screen in QML over its real page and a generated document: pages drawn,
// the counter, the covers of a preview with their text, the docked contents on a wide window and
// the drawer on a narrow one, the bar's buttons, the link dialog and the keyboard. Any QML
// warning fails the test.
#include "app/core/security/address_rule.h"
#include "app/core/theme/theme_controller.h"
#include "app/features/notes/presentation/pdf_viewer_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/pdf_fixture.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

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
  test::ScreenHost host_;
  std::unique_ptr<PdfViewerPage> page_;

  void show(int width, PdfViewerArgs args) {
    args.url = server_->origin() + "/notes.pdf";
    page_ = std::make_unique<PdfViewerPage>(
        PdfViewerPage::Deps{.pages = nav_, .fetcher = std::make_shared<PdfDocumentFetcher>()}, std::move(args));
    host_.show("Velmora.Notes", "PdfViewerScreen", QSize(width, 800), page_.get(), {.waitForFirstFrame = false});
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    server_ = std::make_unique<FakeHttpServer>();
    AddressRule::setCurrent(AddressRule({server_->origin()}));
    test::PdfFixture f;
    f.pages = 12;
    f.outline = {{"Stacks", 1, {{"Push and pop", 2, {}}}}, {"Queues", 5, {}}};
    f.links = {{1, QRectF(100, 200, 200, 40), "https://example.org/more", 0}};
    server_->on("GET", "/notes.pdf", FakeHttpServer::Response::raw(200, test::makePdf(f), "application/pdf"));
    nav_ = {};
  }
  void cleanup() {
    host_.close();
    page_.reset();
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
  }

  void pagesCounterAndCoversWide() {
    test::WarningGuard guard;
    show(1280, {.title = "Arrays and linked lists — notes", .previewPages = 2, .unitIndex = 3});
    QCOMPARE(host_.item("pdfTitle")->property("text").toString(), QString("Arrays and linked lists — notes"));
    QTRY_VERIFY(host_.item("pdfPageCounter") && host_.item("pdfPageCounter")->isVisible());
    QCOMPARE(host_.item("pdfPageCounterText")->property("text").toString(), QString("1 / 12"));
    QVERIFY(!host_.item("pdfSpinner")->isVisible());

    // The first page is drawn (the black band across its top is there); page 2 is not covered.
    QQuickItem* first = host_.item("pdfPageImage1");
    QTRY_VERIFY(first->property("drawn").toBool());
    const QImage shot = host_.window()->grabWindow();
    const QPointF band = first->mapToScene({first->width() / 2, 5});
    QVERIFY(qGray(shot.pixel(band.toPoint())) < 40);
    QVERIFY(!findItem(host_.item("pdfPage2"), "pdfPageCover")->isVisible());

    // Docked contents from the outline, the first row current; no bookmark button without a hook.
    QTRY_VERIFY(host_.item("pdfContentsRow2"));
    QVERIFY(host_.item("pdfDockedContents")->isVisible());
    QVERIFY(!host_.item("pdfNoContents")->isVisible());
    QVERIFY(host_.item("pdfContentsButton")->isVisible());
    QVERIFY(!host_.item("pdfBookmarkButton")->isVisible());
    QVERIFY(!host_.item("pdfDrawer")->isVisible());

    // A row jumps (animated) and the counter follows.
    QSignalSpy scrolled(page_.get(), &PdfViewerPage::scrollRequested);
    host_.click(host_.item("pdfContentsRow2"));
    QCOMPARE(scrolled.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(page_->currentPage(), 5, 15000);  // an animated scroll: slow under load
    QTRY_COMPARE(host_.item("pdfPageCounterText")->property("text").toString(), QString("5 / 12"));
    // Pages past the preview are covered exactly, with the sessional they are kept for.
    QQuickItem* fifth = host_.item("pdfPage5");
    QQuickItem* cover = findItem(fifth, "pdfPageCover");
    QVERIFY(cover && cover->isVisible());
    QCOMPARE(cover->size(), fifth->size());
    QCOMPARE(findItem(cover, "pdfCoverTitle")->property("text").toString(), QString("Reserved for Sessional 2"));
    // By the keyboard the row keeps the focus as another row becomes the current one.
    host_.item("pdfContentsRow0")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(page_->currentPage() < 5, 15000);
    test::drainEvents();
    QVERIFY(host_.item("pdfContentsRow0")->hasActiveFocus());

    // The bar's contents button collapses the docked panel.
    host_.click(host_.item("pdfContentsButton"));
    QTRY_VERIFY(!host_.item("pdfDockedContents")->isVisible() ||
                host_.item("pdfDockedContents")->parentItem()->width() == 0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void drawerOnANarrowWindowAndTheKeyboard() {
    test::WarningGuard guard;
    show(480, {.title = "Notes"});
    QTRY_VERIFY(host_.item("pdfPageCounter") && host_.item("pdfPageCounter")->isVisible());
    QTRY_VERIFY(host_.item("pdfContentsButton")->isVisible());
    QVERIFY(!host_.item("pdfDrawer")->isVisible());
    QVERIFY(!host_.item("pdfDockedContents")->isVisible());

    // Tab from the close button reaches the contents button; Enter opens the drawer.
    QQuickItem* close = host_.item("pdfCloseButton");
    close->forceActiveFocus();
    QCOMPARE(test::accessibleNameProperty(close), QString("Close"));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QQuickItem* contents = host_.item("pdfContentsButton");
    QVERIFY(contents->hasActiveFocus());
    QVERIFY(findItem(contents, "focusRing")->isVisible());
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QVERIFY(page_->drawerOpen());
    QQuickItem* drawer = host_.item("pdfDrawer");
    QTRY_COMPARE(drawer->x(), 0.0);
    // A tap on the scrim closes it.
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, QPoint(440, 400));
    QVERIFY(!page_->drawerOpen());
    QTRY_VERIFY(!drawer->isVisible());

    // Every bar button has a name.
    for (const char* name : {"pdfThemeButton", "pdfZoomInButton", "pdfZoomOutButton"})
      QVERIFY2(!test::accessibleNameProperty(host_.item(name)).isEmpty(), name);
    QCOMPARE(test::accessibleNameProperty(host_.item("pdfThemeButton")), QString("Dark theme"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The document shows its ring and scrolls by the keyboard: End and Home to its ends, Page Down
  // and Up by most of a screen, the arrows by a line.
  void theDocumentScrollsByKeys() {
    test::WarningGuard guard;
    show(480, {.title = "Notes"});
    QTRY_VERIFY(host_.item("pdfPageCounter") && host_.item("pdfPageCounter")->isVisible());
    QQuickItem* pages = host_.item("pdfPages");
    QCOMPARE(test::focusedRingFault(pages), QString());
    const auto y = [&] { return pages->property("contentY").toReal(); };
    const qreal bottom = pages->property("contentHeight").toReal() - pages->height();
    QVERIFY(bottom > pages->height());
    QTest::keyClick(host_.window(), Qt::Key_End);
    QCOMPARE(y(), bottom);
    QTRY_COMPARE(page_->currentPage(), 12);
    QTest::keyClick(host_.window(), Qt::Key_PageUp);
    QCOMPARE(y(), bottom - pages->height() * 0.9);
    QTest::keyClick(host_.window(), Qt::Key_Up);
    QVERIFY(y() < bottom - pages->height() * 0.9);
    QTest::keyClick(host_.window(), Qt::Key_Home);
    QCOMPARE(y(), 0.0);
    QTest::keyClick(host_.window(), Qt::Key_PageDown);
    QCOMPARE(y(), pages->height() * 0.9);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aWebLinkAsksFirst() {
    test::WarningGuard guard;
    show(480, {.title = "Notes"});
    QQuickItem* first = nullptr;
    QTRY_VERIFY((first = host_.item("pdfPageImage1")) && first->property("drawn").toBool());
    const double k = page_->layout().pixelsPerPoint(1);
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, first->mapToScene({150 * k, 220 * k}).toPoint());
    QQuickItem* dialog = nullptr;
    QTRY_VERIFY((dialog = host_.item("pdfLinkDialog")) && dialog->isVisible());
    QCOMPARE(host_.item("pdfLinkAddress")->property("text").toString(), QString("https://example.org/more"));
    QTest::keyClick(host_.window(), Qt::Key_Escape);
    QTRY_VERIFY(page_->pendingLink().isEmpty());
    QVERIFY(nav_.links.isEmpty());
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, first->mapToScene({150 * k, 220 * k}).toPoint());
    QTRY_VERIFY(host_.item("pdfLinkOpen") && host_.item("pdfLinkOpen")->isVisible());
    host_.click(host_.item("pdfLinkOpen"));
    QCOMPARE(nav_.links, (QList<QUrl>{QUrl("https://example.org/more")}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void darkReading() {
    test::WarningGuard guard;
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("dark")));
    show(480, {.title = "Notes"});
    QQuickItem* first = nullptr;
    QTRY_VERIFY((first = host_.item("pdfPageImage1")) && first->property("drawn").toBool());
    const QImage shot = host_.window()->grabWindow();
    // White paper is seen as #0E1830, the black band as #E6EAF2; the counter is a light pill.
    const QColor paper = shot.pixelColor(first->mapToScene({first->width() / 2, first->height() - 20}).toPoint());
    QVERIFY2(std::abs(paper.red() - 0x0E) <= 2 && std::abs(paper.blue() - 0x30) <= 2, qPrintable(paper.name()));
    const QColor band = shot.pixelColor(first->mapToScene({first->width() / 2, 5}).toPoint());
    QVERIFY2(std::abs(band.red() - 0xE6) <= 2 && std::abs(band.blue() - 0xF2) <= 2, qPrintable(band.name()));
    QCOMPARE(host_.item("pdfPageCounter")->property("color").value<QColor>(), QColor("#E6EAF2"));
    QCOMPARE(test::accessibleNameProperty(host_.item("pdfThemeButton")), QString("Light theme"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestPdfViewerView)

}  // namespace tst_pdf_viewer_view

#include "tst_pdf_viewer_view.moc"
