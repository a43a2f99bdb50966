// Server HTML rebuilt from the allow-list: the markup that stays, and every way a tag, an
// attribute or an address could slip a local file, a style or a script past it.
#include "app/core/security/rich_text_filter.h"

#include <QtTest>

using namespace velmora;

namespace tst_rich_text_filter {

class TestRichTextFilter : public QObject {
  Q_OBJECT

 private slots:
  void cleaned_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");
    const QString pic = QStringLiteral("<img src=\"https://pictures.test/a.png\">");
    // What stays.
    QTest::newRow("allowed tags, any case") << "<P>a <B>b</B> <strong>s</strong><I>i</I><em>e</em><u>u</u></p>"
                                            << "<p>a <b>b</b> <strong>s</strong><i>i</i><em>e</em><u>u</u></p>";
    QTest::newRow("lists, sub, sup, br") << "<ul><li>x<sub>2</sub></li></ul><ol><li>y<sup>3</sup><br/></li></ol>"
                                         << "<ul><li>x<sub>2</sub></li></ul><ol><li>y<sup>3</sup><br></li></ol>";
    QTest::newRow("picture with its size") << "<img width=120 src='https://pictures.test/a.png' HEIGHT=\"90\" alt=x>"
                                           << "<img src=\"https://pictures.test/a.png\" width=\"120\" height=\"90\">";
    QTest::newRow("upper-case web address") << "<IMG SRC=HTTPS://Pictures.Test/a.png>" << pic;
    QTest::newRow("references spelling https") << "<img src=\"&#104;ttps&#x3A;//pictures.test/a.png\">" << pic;
    QTest::newRow("a quoted > in another attribute") << "<img alt=\"a>b\" src=\"https://pictures.test/a.png\">" << pic;
    QTest::newRow("query keeps its &") << "<img src=\"https://pictures.test/a.png?x=1&amp;y=2\">"
                                       << "<img src=\"https://pictures.test/a.png?x=1&amp;y=2\">";
    QTest::newRow("text escaped, references kept") << "a < b & c > d &amp; &nbsp;&#215;"
                                                   << "a &lt; b &amp; c &gt; d &amp; &nbsp;&#215;";
    // What goes.
    QTest::newRow("style and class") << "<p style=\"font-weight:bold\" class=x>t</p>"
                                     << "<p>t</p>";
    QTest::newRow("size in other units") << "<img src=https://pictures.test/a.png width=50% height=1e3>" << pic;
    QTest::newRow("table attributes")
        << "<table background=\"file:///dev/zero\" border=9><tr><td background=file:///dev/zero>x</td></tr></table>"
        << "<table><tr><td>x</td></tr></table>";
    QTest::newRow("css background picture") << "<p style=\"background-image:url(file:///dev/zero)\">x</p>"
                                            << "<p>x</p>";
    QTest::newRow("style sheet link") << "<link rel=stylesheet href=\"file:///etc/passwd\">x"
                                      << "x";
    QTest::newRow("style element") << "<style>td{background-image:url(file:///dev/zero)}</style>x"
                                   << "x";
    QTest::newRow("script element") << "<SCRIPT>document.write('<b>')</script >ok"
                                    << "ok";
    QTest::newRow("unclosed script") << "ok<script>alert(1)"
                                     << "ok";
    QTest::newRow("comment") << "<!-- <img src=https://pictures.test/a.png> -->ok<!x>"
                             << "ok";
    QTest::newRow("space after <") << "< img src=file:///etc/passwd>"
                                   << "&lt; img src=file:///etc/passwd&gt;";
    QTest::newRow("tag re-formed by removal") << "<im<img>g src=file:///etc/passwd>"
                                              << "g src=file:///etc/passwd&gt;";
    QTest::newRow("tag cut by the end") << "ok<img src=\"https://pictures.test/a.png"
                                        << "ok";
    QTest::newRow("link keeps its text") << "<a href=\"javascript:alert(1)\">link</a>"
                                         << "link";
    QTest::newRow("svg picture") << "<svg><image href=\"file:///etc/passwd\"/></svg>"
                                 << "";
    for (const char* src :
         {"file:///etc/passwd", "FILE:///etc/passwd", "/etc/passwd", "etc/passwd", "//pictures.test/a.png",
          "qrc:/assets/images/a.png", "javascript:alert(1)", "JaVaScRiPt:alert(1)",
          "data:image/png;base64,iVBORw0KGgo=", "&#102;ile:///etc/passwd", "&#x66;&#x69;&#x6c;&#x65;:///dev/zero",
          "file&colon;///dev/zero", "ftp://pictures.test/a.png", "https://pictures.test/a b.png",
          "\thttps://pictures.test/\na.png", "https:///a.png"})
      QTest::addRow("picture from %s", src) << QStringLiteral("<img src=\"%1\">").arg(QLatin1String(src)) << "";
  }
  void cleaned() {
    QFETCH(QString, html);
    QFETCH(QString, kept);
    QCOMPARE(cleanRichText(html), kept);
  }
};

QTEST_GUILESS_MAIN(TestRichTextFilter)

}  // namespace tst_rich_text_filter

#include "tst_rich_text_filter.moc"
