// Legal pages: the titles, the shipped copies, the one fallback to them, and which links may load.
#include "app/core/strings/app_strings.h"
#include "app/features/legal/presentation/legal_page.h"
#include "tests/fakes/fake_page_context.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace tst_legal_page {

// The page context is a member, and Qt Test runs all functions on one object, so what a test
// pushes or pops stays in it until someone resets it.
class TestLegalPage : public QObject {
  Q_OBJECT

  test::FakePageContext pages_;

 private slots:
  // The language is shared by the whole process. Qt Test calls this after each test function, also
  // after a failed one, so Hindi cannot leak into the next.
  void cleanup() { AppStrings::use(QStringLiteral("en")); }

  void documentsAndTitles() {
    AppStrings::use(QStringLiteral("en"));
    // One base address ends in a slash and the other does not; both must give exactly one slash
    // before the file name.
    LegalPage terms(pages_, LegalDocument::terms, QStringLiteral("https://velmora.example/"));
    LegalPage privacy(pages_, LegalDocument::privacy, QStringLiteral("https://velmora.example"));
    QCOMPARE(terms.url(), QUrl("https://velmora.example/terms.html"));
    QCOMPARE(privacy.url(), QUrl("https://velmora.example/privacy.html"));
    QCOMPARE(terms.title(), QStringLiteral("Terms & Conditions"));
    QCOMPARE(privacy.title(), QStringLiteral("Privacy Policy"));
    // The copy is HTML source, so its ampersand is escaped, while title() is plain text.
    QVERIFY(terms.assetCopy().contains(QStringLiteral("Terms &amp; Conditions")));
    QVERIFY(privacy.assetCopy().contains(QStringLiteral("Privacy Policy")));
    // The shipped copies need no scripts.
    QVERIFY(!terms.assetCopy().contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(!privacy.assetCopy().contains(QStringLiteral("<script"), Qt::CaseInsensitive));

    QSignalSpy titles(&privacy, &LegalPage::titleChanged);
    AppStrings::use(QStringLiteral("hi"));
    // One change of language gives one signal. The Hindi title keeps the English name in brackets
    // behind it.
    QCOMPARE(titles.count(), 1);
    QVERIFY(privacy.title().endsWith(QStringLiteral(" (Privacy Policy)")));
    QVERIFY(!privacy.title().startsWith(QStringLiteral("Privacy Policy")));
    // The terms page is alive during the change too and must follow with its own title, not that
    // of the other document.
    QVERIFY(!terms.title().contains(QStringLiteral("Privacy")));
  }

  void fallsBackToTheShippedCopyOnce() {
    LegalPage page(pages_, LegalDocument::privacy, QStringLiteral("https://velmora.example"));
    QSignalSpy html(&page, &LegalPage::showHtml);
    QVERIFY(page.loading());
    page.onLoadFinished(false);
    QCOMPARE(html.count(), 1);
    QCOMPARE(html.at(0).at(0).toString(), page.assetCopy());
    // Still loading after the failure, because the copy handed over by showHtml has yet to report
    // its own end; the next onLoadFinished belongs to it.
    QVERIFY(page.loading());
    page.onLoadFinished(true);
    QVERIFY(!page.loading());
    // A link failing later does not reload the copy.
    page.onLoadFinished(false);
    QCOMPARE(html.count(), 1);
    QVERIFY(!page.loading());
  }

  void aFailingCopyStopsTheSpinner() {
    LegalPage page(pages_, LegalDocument::terms, QStringLiteral("https://velmora.example"));
    QSignalSpy html(&page, &LegalPage::showHtml);
    page.onLoadFinished(false);
    // The first failure is the website's, the second the copy's. The copy is not asked for again,
    // which would loop, and loading ends although nothing loaded.
    page.onLoadFinished(false);
    QCOMPARE(html.count(), 1);
    QVERIFY(!page.loading());
  }

  // Where no web view can start, or the one made fails, the shipped copy shows at once, without
  // its page colours (the theme's apply) and without a spinner.
  void withoutAWebViewTheShippedCopyShowsAtOnce() {
    // The last argument says that no web view is available, so the page starts out settled and
    // never waits for a load to finish.
    LegalPage page(pages_, LegalDocument::terms, QStringLiteral("https://velmora.example"), false);
    QVERIFY(!page.webView());
    QVERIFY(!page.loading());
    QVERIFY(page.shippedCopy().contains(QStringLiteral("These terms apply")));
    // assetCopy() keeps its styles for the web view; shippedCopy() is the same document with them
    // taken out.
    QVERIFY(page.assetCopy().contains(QStringLiteral("<style")));
    QVERIFY(!page.shippedCopy().contains(QStringLiteral("<style")));
    QVERIFY(!page.shippedCopy().contains(QStringLiteral("background")));

    LegalPage failing(pages_, LegalDocument::privacy, QStringLiteral("https://velmora.example"));
    QSignalSpy changed(&failing, &LegalPage::webViewChanged);
    QVERIFY(failing.webView());
    QVERIFY(failing.loading());
    // A view that fails after construction ends in the same state as none at all, with one change
    // signal for whatever is bound to it.
    failing.onWebViewFailed();
    QVERIFY(!failing.webView());
    QVERIFY(!failing.loading());
    QCOMPARE(changed.count(), 1);
  }

  void aLoadedWebsitePageNeverFallsBack() {
    LegalPage page(pages_, LegalDocument::terms, QStringLiteral("https://velmora.example"));
    QSignalSpy html(&page, &LegalPage::showHtml);
    page.onLoadFinished(true);
    // Once the website's page has loaded, a later failure comes from a followed link, and
    // replacing the page with the copy would lose what the reader had open.
    page.onLoadFinished(false);
    QCOMPARE(html.count(), 0);
    QVERIFY(!page.loading());
  }

  // A target must match the site in scheme, host and port, while path and fragment are free. The
  // data scheme is let through because the shipped copy loads under it.
  void navigation_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the document") << "https://velmora.example/terms.html" << true;
    QTest::newRow("another page of the site") << "https://velmora.example/privacy.html#data" << true;
    // Host names ignore case, and QUrl lowers them when parsing, so this is the same site.
    QTest::newRow("host in capitals") << "https://VELMORA.example/faq" << true;
    QTest::newRow("the shipped copy") << "data:text/html;charset=UTF-8,%3Chtml%3E" << true;
    QTest::newRow("another site") << "https://evil.example/terms.html" << false;
    // Begins with the site's full name but is a different host: comparing by prefix would let it
    // in.
    QTest::newRow("a look-alike host") << "https://velmora.example.evil.example/" << false;
    QTest::newRow("plain http") << "http://velmora.example/terms.html" << false;
    QTest::newRow("another port") << "https://velmora.example:8443/terms.html" << false;
    QTest::newRow("a local file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
  }
  void navigation() {
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    LegalPage page(pages_, LegalDocument::terms, QStringLiteral("https://velmora.example"));
    QCOMPARE(page.allowNavigation(QUrl(target)), allowed);
  }

  void backPops() {
    // Starts from an empty record, so that the single pop counted below can come from this page
    // alone.
    pages_ = {};
    LegalPage page(pages_, LegalDocument::terms, QStringLiteral("https://velmora.example"));
    page.onBack();
    QCOMPARE(pages_.popped.size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestLegalPage)

}  // namespace tst_legal_page

#include "tst_legal_page.moc"
