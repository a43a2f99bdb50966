// The notes viewer's arithmetic: the outline walk, the row of the reading position, the topic
// tag, bookmark labels, covers, the dark filter and its compensation, the column's geometry
// (page tracking, jumps, zoom steps, the centre kept through a resize) and the address kept out
// of logs.
#include "app/features/notes/data/pdf_document_fetcher.h"
#include "app/features/notes/domain/pdf_contents.h"
#include "app/features/notes/domain/pdf_dark_filter.h"
#include "app/features/notes/domain/pdf_page_layout.h"
#include "app/features/notes/presentation/pdf_render_cache.h"
#include "app/features/notes/presentation/pdf_visible_pages.h"
#include "tests/fakes/pdf_fixture.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QtTest>

using namespace velmora;

namespace tst_pdf_viewer_logic {

namespace {

PdfContentsEntry e(const char* title, int page, int level = 0) { return {QString::fromUtf8(title), page, level}; }

}  // namespace

class TestPdfViewerLogic : public QObject {
  Q_OBJECT

 private slots:
  // The rows that exist as items follow the band through moves that overlap (rows trimmed and
  // added at the ends), jumps (a reset), a layout that shrinks and the preview's cover; the
  // model stays consistent throughout.
  void visiblePagesFollowTheBand() {
    PdfVisiblePages model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const PdfPageLayout tall(QList<QSizeF>(10, QSizeF(600, 800)), 600, 1);
    const PdfPageLayout short_(QList<QSizeF>(3, QSizeF(600, 800)), 600, 1);
    auto rows = [&] {
      QList<int> pages;
      for (int r = 0; r < model.rowCount(); ++r) pages << model.data(model.index(r), PdfVisiblePages::PageRole).toInt();
      return pages;
    };
    auto expected = [](const PdfPageLayout& layout, double top, double bottom) {
      QList<int> pages;
      const auto [first, last] = layout.pagesBetween(top, bottom);
      for (int p = first; p <= last; ++p) pages << p;
      return pages;
    };

    model.setLayout(tall);
    QCOMPARE(rows(), expected(tall, 0, 0));
    struct Step {
      double top, bottom;
    };
    for (const Step step : {Step{0, 900}, Step{500, 1900}, Step{1500, 2600}, Step{6000, 7000}, Step{5000, 6500},
                            Step{0, 0}, Step{-50, 8000}}) {
      model.setBand(step.top, step.bottom);
      QCOMPARE(rows(), expected(tall, step.top, step.bottom));
    }
    const QList<int> all = rows();
    QCOMPARE(all.size(), 10);
    QCOMPARE(model.data(model.index(3), PdfVisiblePages::RectRole).toRectF(), tall.pageRect(4));

    model.setPreviewPages(2);
    QCOMPARE(model.data(model.index(1), PdfVisiblePages::CoveredRole).toBool(), false);
    QCOMPARE(model.data(model.index(2), PdfVisiblePages::CoveredRole).toBool(), true);

    model.setLayout(short_);
    QCOMPARE(rows(), expected(short_, -50, 8000));
    QCOMPARE(rows(), (QList<int>{1, 2, 3}));
    model.setLayout(PdfPageLayout());
    QVERIFY(rows().isEmpty());
  }

  void outlineWalk() {
    // Four levels deep, with nodes that lead nowhere.
    const QList<PdfOutlineNode> roots = {
        {"Stacks",
         1,
         {{"Push", 2, {{"Overflow", 3, {{"Guard pages", 4, {}}}}}}, {"No page", std::nullopt, {{"Pop", 5, {}}}}}},
        {"Appendix", std::nullopt, {}},
        {"Queues", 6, {}},
    };
    const QList<PdfContentsEntry> expected = {e("Stacks", 1, 0),      e("Push", 2, 1), e("Overflow", 3, 2),
                                              e("Guard pages", 4, 2), e("Pop", 5, 2),  e("Queues", 6, 0)};
    QCOMPARE(contentsOfOutline(roots), expected);
    QVERIFY(contentsOfOutline({}).isEmpty());
  }

  void theRenderNearestThePageInViewGoesFirst() {
    using Key = PdfRenderCache::Key;
    PdfRenderCache::Wanted wanted;
    auto queue = [&](int page, int width, bool dark = false) {
      wanted.width.insert({page, dark}, width);
      wanted.queue.push_back({Key{page, width, dark}, QSize(width, width)});
    };
    // Items asked for pages 2, 1 and 3 in that order; page 1 is in view.
    queue(2, 800);
    queue(1, 800);
    queue(3, 800);
    wanted.focus = 1;
    std::vector<Key> dropped;
    QCOMPARE(PdfRenderCache::takeNext(wanted, dropped)->key.page, 1);
    QCOMPARE(PdfRenderCache::takeNext(wanted, dropped)->key.page, 2);

    // A jump: page 450 is in view and only 449–451 keep items; page 3 is dropped, and so is a
    // render for a width no longer wanted (the column was resized meanwhile).
    queue(451, 800);
    queue(449, 800);
    queue(450, 640);
    wanted.queue.push_back({Key{450, 800, false}, QSize(800, 800)});
    wanted.first = 449;
    wanted.last = 451;
    wanted.focus = 450;
    QCOMPARE(PdfRenderCache::takeNext(wanted, dropped)->key, (Key{450, 640, false}));
    QCOMPARE(dropped, (std::vector<Key>{Key{3, 800, false}, Key{450, 800, false}}));
    const int next = PdfRenderCache::takeNext(wanted, dropped)->key.page;
    QVERIFY(next == 449 || next == 451);
    QVERIFY(PdfRenderCache::takeNext(wanted, dropped));
    QVERIFY(!PdfRenderCache::takeNext(wanted, dropped));
  }

  // A page the cache lets go becomes the buffer of a later render of that size, and the page
  // written into it is the right one; a page something else still holds (an item showing it) is
  // never written into.
  void rendersReuseReleasedPageBuffers() {
    test::PdfFixture fixture;
    fixture.pages = 4;
    QBuffer bytes;
    bytes.setData(test::makePdf(fixture));
    bytes.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&bytes);
    const QSize size(60, 85);
    auto rendered = [&](PdfRenderCache& cache, int page) {
      cache.image(page, size, false);
      cache.waitForIdle();
      return cache.image(page, size, false);
    };

    auto buffers = std::make_shared<PdfPageBuffers>();
    PdfRenderCache cache;
    cache.setBuffers(buffers);
    cache.setDocument(&document);
    cache.setBudget(qint64(size.width()) * size.height() * 4);  // one page
    QImage shown = rendered(cache, 1);
    const QImage shownBefore = shown.copy();
    const uchar* page2 = rendered(cache, 2).constBits();
    QCOMPARE(buffers->spares(), 0);  // page 1 is still shown
    rendered(cache, 3);
    QCOMPARE(buffers->spares(), 1);  // page 2's buffer
    const QImage page4 = rendered(cache, 4);
    QCOMPARE(page4.constBits(), page2);
    QCOMPARE(shown, shownBefore);

    // The same pages rendered without spares.
    PdfRenderCache fresh;
    fresh.setBuffers(std::make_shared<PdfPageBuffers>(0));
    fresh.setDocument(&document);
    QCOMPARE(page4, rendered(fresh, 4));
    QCOMPARE(page4.format(), QImage::Format_RGB32);
    QVERIFY(page4 != rendered(fresh, 3));
  }

  void currentRowTopicAndLabel_data() {
    QTest::addColumn<QList<PdfContentsEntry>>("entries");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("label");
    const QList<PdfContentsEntry> book = {e("Intro", 1), e("Stacks", 4), e("Arrays", 6, 1), e("Queues", 9)};
    QTest::newRow("first page") << book << 1 << 0 << "Topic 1: Intro"
                                << "Intro (page 1)";
    QTest::newRow("inside a sub-section") << book << 7 << 2 << "Topic 2: Arrays"
                                          << "Arrays (page 7)";
    QTest::newRow("on a heading's page") << book << 9 << 3 << "Topic 3: Queues"
                                         << "Queues (page 9)";
    QTest::newRow("past the last") << book << 40 << 3 << "Topic 3: Queues"
                                   << "Queues (page 40)";
    const QList<PdfContentsEntry> late = {e("Trees", 5), e("Heaps", 9)};
    QTest::newRow("before every entry") << late << 2 << -1 << ""
                                        << "Page 2";
    QTest::newRow("section of page 5") << late << 7 << 0 << "Topic 1: Trees"
                                       << "Trees (page 7)";
    const QList<PdfContentsEntry> subFirst = {e("Warm-up", 1, 1), e("Graphs", 3)};
    QTest::newRow("sub-heading before the first chapter") << subFirst << 2 << 0 << "Warm-up"
                                                          << "Warm-up (page 2)";
    QTest::newRow("no contents") << QList<PdfContentsEntry>{} << 3 << -1 << ""
                                 << "Page 3";
    // Entries on the same page: the last one holds.
    const QList<PdfContentsEntry> same = {e("A", 2), e("B", 2, 1)};
    QTest::newRow("two on one page") << same << 2 << 1 << "Topic 1: B"
                                     << "B (page 2)";
  }
  void currentRowTopicAndLabel() {
    QFETCH(QList<PdfContentsEntry>, entries);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, topic);
    QFETCH(QString, label);
    QCOMPARE(currentEntryIndex(entries, page), row);
    QCOMPARE(topicAt(entries, page).value_or(QString()), topic);
    QCOMPARE(bookmarkLabel(entries, page), label);
    QVERIFY(!topicAt(entries, std::nullopt));
  }

  void covers() {
    QVERIFY(!coverNamesSecondSessional(std::nullopt));
    QVERIFY(!coverNamesSecondSessional(1));
    QVERIFY(!coverNamesSecondSessional(2));
    QVERIFY(coverNamesSecondSessional(3));
    QVERIFY(coverNamesSecondSessional(7));
    QVERIFY(!pageCovered(2, 2));
    QVERIFY(pageCovered(2, 3));
    QVERIFY(pageCovered(0, 1));
    QVERIFY(!pageCovered(std::nullopt, 500));
  }

  void darkFilter() {
    QCOMPARE(darkFiltered(Qt::white), QColor("#0E1830"));
    QCOMPARE(darkFiltered(Qt::black), QColor("#E6EAF2"));
    QCOMPARE(darkFiltered(QColor(255, 255, 255, 40)).alpha(), 40);
    // A rendered page goes through the same mapping.
    QImage page(4, 2, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setPixelColor(1, 1, Qt::black);
    applyDarkFilter(page);
    QCOMPARE(page.pixelColor(0, 0), QColor("#0E1830"));
    QCOMPARE(page.pixelColor(1, 1), QColor("#E6EAF2"));

    // Compensation: what the filter turns into the wanted colour, alpha kept; light unchanged.
    QCOMPARE(preCompensated(true, QColor("#E6EAF2"), Qt::red), QColor(Qt::black));
    QCOMPARE(preCompensated(true, QColor("#0E1830"), Qt::red), QColor(Qt::white));
    QCOMPARE(preCompensated(false, QColor("#0E1830"), Qt::red), QColor(Qt::red));
    const QColor translucent = preCompensated(true, QColor::fromRgbF(0.9, 0.92, 0.95, 0.7), Qt::red);
    QCOMPARE(translucent.alpha(), 179);
    for (const QColor wanted : {QColor("#7A5AE0"), QColor("#223344"), QColor("#E6EAF2")}) {
      const QColor seen = darkFiltered(preCompensated(true, wanted, Qt::red));
      QVERIFY2(std::abs(seen.red() - wanted.red()) <= 1 && std::abs(seen.green() - wanted.green()) <= 1 &&
                   std::abs(seen.blue() - wanted.blue()) <= 1,
               qPrintable(wanted.name() + " seen as " + seen.name()));
    }
    // Colours the filter cannot reach are clamped.
    QCOMPARE(preCompensated(true, QColor(Qt::white), Qt::red), QColor(0, 0, 0));
  }

  void columnGeometry() {
    // Two A4 pages and a narrower one, in a view 616 wide: the widest fills 600.
    const PdfPageLayout layout({{595, 842}, {595, 842}, {297.5, 421}}, 616, 1);
    const double k = 600.0 / 595;
    QCOMPARE(layout.pageRect(1), QRectF(8, 8, 600, 842 * k));
    QCOMPARE(layout.pageRect(2).top(), 8 + 842 * k + 8);
    QCOMPARE(layout.pageRect(3).width(), 300.0);
    QCOMPARE(layout.pageRect(3).left(), 158.0);  // centred
    QCOMPARE(layout.contentSize(), QSizeF(616, layout.pageRect(3).bottom() + 8));
    QCOMPARE(layout.pixelsPerPoint(3), k);

    // The page at a height: the margin under a page belongs to it; outside the column, the ends.
    QCOMPARE(layout.pageAtY(-50), 1);
    QCOMPARE(layout.pageAtY(layout.pageRect(1).bottom() + 4), 1);
    QCOMPARE(layout.pageAtY(layout.pageRect(2).top() + 1), 2);
    QCOMPARE(layout.pageAtY(1e9), 3);
    // The page in view fills most of it.
    QCOMPARE(layout.pageInView(0, 800), 1);
    QCOMPARE(layout.pageInView(layout.pageRect(2).top() - 300, 800), 2);
    QCOMPARE(layout.pagesBetween(layout.pageRect(1).bottom() + 9, layout.pageRect(2).bottom()), std::pair(2, 2));
    QCOMPARE(layout.pagesBetween(0, 1e9), std::pair(1, 3));
    QCOMPARE(PdfPageLayout().pageInView(0, 100), 0);

    // Jumps put the page at the top, within the column.
    const QSizeF view(616, 700);
    QCOMPARE(layout.scrollToPage(2, view, 0), QPointF(0, layout.pageRect(2).top() - 8));
    QCOMPARE(layout.scrollToPage(3, view, 0).y(), layout.contentSize().height() - 700);
  }

  void centreKeptThroughResizeAndZoom() {
    QList<QSizeF> sizes(40, QSizeF(595, 842));
    const PdfPageLayout wide(sizes, 1000, 1);
    const QRectF oldView(0, 12345, 1000, 700);
    const PdfDocPoint centre = wide.docPointAt(oldView.center());
    QCOMPARE(centre.page, wide.pageAtY(oldView.center().y()));

    for (const auto& [width, zoom] : {std::pair(480.0, 1.0), std::pair(1400.0, 1.0), std::pair(1000.0, 2.5)}) {
      const PdfPageLayout next(sizes, width, zoom);
      const QSizeF view(width, 600);
      const QPointF scroll = next.scrollToCentre(centre, view);
      const PdfDocPoint back = next.docPointAt(scroll + QPointF(width / 2, 300));
      QCOMPARE(back.page, centre.page);
      QVERIFY(std::abs(back.at.y() - centre.at.y()) < 0.01);
      if (zoom > 1) QVERIFY(std::abs(back.at.x() - centre.at.x()) < 0.01);
    }
  }

  void zoomSteps() {
    QCOMPARE(PdfPageLayout::zoomIn(1), 1.25);
    QCOMPARE(PdfPageLayout::zoomOut(1), 0.75);
    QCOMPARE(PdfPageLayout::zoomIn(1.1), 1.25);
    QCOMPARE(PdfPageLayout::zoomIn(8), 8.0);
    QCOMPARE(PdfPageLayout::zoomOut(0.1), 0.1);
    QCOMPARE(PdfPageLayout({{100, 100}}, 200, 50).zoom(), 8.0);
  }

  void addressSecretsStayOut() {
    const QUrl url("https://media.example/notes/a.pdf?sig=SECRET&exp=1#page=2");
    const QString text = withoutUrlSecrets(
        "Error transferring https://media.example/notes/a.pdf?sig=SECRET&exp=1 - server replied: Forbidden", url);
    QVERIFY2(!text.contains("SECRET") && !text.contains("page=2"), qPrintable(text));
    QVERIFY(text.contains("https://media.example/notes/a.pdf"));
    QCOMPARE(withoutUrlSecrets("plain", QUrl("https://a.example/x.pdf")), QString("plain"));
  }
};

QTEST_GUILESS_MAIN(TestPdfViewerLogic)

}  // namespace tst_pdf_viewer_logic

#include "tst_pdf_viewer_logic.moc"
