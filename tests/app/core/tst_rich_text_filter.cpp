// Server HTML rebuilt from the allow-list: the markup that stays, and every way a tag, an
// attribute or an address could slip a local file, a style or a script past it.
#include "app/core/format/shown_text.h"
#include "app/core/security/rich_text_filter.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

using namespace velmora;

namespace tst_rich_text_filter {

// What is wrong with the nesting of `html`: an end tag that is not the innermost open element's, an
// element left open, or elements deeper than the limit; empty when none.
QString nestingFault(const QString& html) {
  // Enough for the filter's output, where a "<" in text arrives as &lt;; raw server markup would
  // need more than this pattern.
  static const QRegularExpression tag(QStringLiteral("<(/?)([a-z]+)[^>]*>"));
  // A stack with the innermost element last. For <b><i></b> the end tag takes "i" off, finds it is
  // not "b" and reports the fault.
  QStringList open;
  for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
    const QString name = m.captured(2);
    // These two have no end tag, so they are never put on the stack.
    if (name == QLatin1String("br") || name == QLatin1String("img")) continue;
    if (m.captured(1).isEmpty()) {
      open << name;
      // Checked after the push, so exactly kRichTextMaxDepth open elements are still allowed.
      if (open.size() > kRichTextMaxDepth) return QStringLiteral("deeper than the limit at %1").arg(m.capturedStart());
    } else if (open.isEmpty() || open.takeLast() != name) {
      return QStringLiteral("</%1> closes nothing open at %2").arg(name).arg(m.capturedStart());
    }
  }
  return open.isEmpty() ? QString() : QStringLiteral("left open: ") + open.join(u' ');
}

// The table-driven tests compare cleanRichText() with the exact expected markup. The random test
// cannot know its output in advance, so it asks nestingFault() only whether the nesting is sound.
class TestRichTextFilter : public QObject {
  Q_OBJECT

 private slots:
  void cleaned_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");
    // The one written form that differently spelled pictures come down to: lower-case scheme and
    // host, double quotes, and no attribute besides the address.
    const QString pic = QStringLiteral("<img src=\"https://pictures.test/a.png\">");
    // What stays.
    QTest::newRow("allowed tags, any case") << "<P>a <B>b</B> <strong>s</strong><I>i</I><em>e</em><u>u</u></p>"
                                            << "<p>a <b>b</b> <strong>s</strong><i>i</i><em>e</em><u>u</u></p>";
    QTest::newRow("lists, sub, sup, br") << "<ul><li>x<sub>2</sub></li></ul><ol><li>y<sup>3</sup><br/></li></ol>"
                                         << "<ul><li>x<sub>2</sub></li></ul><ol><li>y<sup>3</sup><br></li></ol>";
    // Attributes come out in a fixed order, src, width, height, whatever order they came in, and
    // alt is dropped.
    QTest::newRow("picture with its size") << "<img width=120 src='https://pictures.test/a.png' HEIGHT=\"90\" alt=x>"
                                           << "<img src=\"https://pictures.test/a.png\" width=\"120\" height=\"90\">";
    QTest::newRow("upper-case web address") << "<IMG SRC=HTTPS://Pictures.Test/a.png>" << pic;
    // Character references are decoded before the address is judged. The same step exposes the
    // encoded file: addresses in the refused list below.
    QTest::newRow("references spelling https") << "<img src=\"&#104;ttps&#x3A;//pictures.test/a.png\">" << pic;
    QTest::newRow("a quoted > in another attribute") << "<img alt=\"a>b\" src=\"https://pictures.test/a.png\">" << pic;
    QTest::newRow("query keeps its &") << "<img src=\"https://pictures.test/a.png?x=1&amp;y=2\">"
                                       << "<img src=\"https://pictures.test/a.png?x=1&amp;y=2\">";
    QTest::newRow("text escaped, references kept") << "a < b & c > d &amp; &nbsp;&#215;"
                                                   << "a &lt; b &amp; c &gt; d &amp; &nbsp;&#215;";
    // What goes.
    QTest::newRow("style and class") << "<p style=\"font-weight:bold\" class=x>t</p>"
                                     << "<p>t</p>";
    // A size that is not a plain whole number is dropped by itself; the picture stays.
    QTest::newRow("size in other units") << "<img src=https://pictures.test/a.png width=50% height=1e3>" << pic;
    QTest::newRow("table attributes")
        << "<table background=\"file:///dev/zero\" border=9><tr><td background=file:///dev/zero>x</td></tr></table>"
        << "<table><tr><td>x</td></tr></table>";
    QTest::newRow("css background picture") << "<p style=\"background-image:url(file:///dev/zero)\">x</p>"
                                            << "<p>x</p>";
    QTest::newRow("style sheet link") << "<link rel=stylesheet href=\"file:///etc/passwd\">x"
                                      << "x";
    // For style and script the content goes with the tags, since it is not text to read. A script
    // that is never closed takes everything up to the end with it.
    QTest::newRow("style element") << "<style>td{background-image:url(file:///dev/zero)}</style>x"
                                   << "x";
    QTest::newRow("script element") << "<SCRIPT>document.write('<b>')</script >ok"
                                    << "ok";
    QTest::newRow("unclosed script") << "ok<script>alert(1)"
                                     << "ok";
    QTest::newRow("comment") << "<!-- <img src=https://pictures.test/a.png> -->ok<!x>"
                             << "ok";
    // A "<" followed by a space does not start a tag, so the whole piece is shown as escaped text.
    QTest::newRow("space after <") << "< img src=file:///etc/passwd>"
                                   << "&lt; img src=file:///etc/passwd&gt;";
    // The first tag runs to the first ">", so "<im<img>" goes as one unknown tag and the rest is
    // plain text. The output is not read again, so what removal brings together cannot become a
    // tag.
    QTest::newRow("tag re-formed by removal") << "<im<img>g src=file:///etc/passwd>"
                                              << "g src=file:///etc/passwd&gt;";
    QTest::newRow("tag cut by the end") << "ok<img src=\"https://pictures.test/a.png"
                                        << "ok";
    // An element that is not kept loses only its tags; its words stay.
    QTest::newRow("link keeps its text") << "<a href=\"javascript:alert(1)\">link</a>"
                                         << "link";
    QTest::newRow("svg picture") << "<svg><image href=\"file:///etc/passwd\"/></svg>"
                                 << "";
    // An address that is not https with a host costs the whole picture, not just its src. Relative
    // and scheme-less addresses are refused too, as are those with a space, tab or line break in
    // them.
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

  // The elements come out balanced, as a browser closes them, and at most as deep as the limit.
  void balanced_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");
    QTest::newRow("left open") << "<b>bold <i>both"
                               << "<b>bold <i>both</i></b>";
    // </b> first closes the inner <i>, then <b> itself. The later </i> finds nothing open and is
    // dropped, so "c" stands outside both.
    QTest::newRow("closed out of order") << "<b>a<i>b</b>c</i>"
                                         << "<b>a<i>b</i></b>c";
    QTest::newRow("end tags of nothing") << "</b>a</li></td></table>b</p>"
                                         << "ab";
    QTest::newRow("paragraphs") << "<p>one<p>two"
                                << "<p>one</p><p>two</p>";
    QTest::newRow("list items") << "<p>x<ul><li>a<li>b</ul>"
                                << "<p>x</p><ul><li>a</li><li>b</li></ul>";
    // A new <li> closes the open item of its own list only: "c" closes "b", and "d" closes the
    // outer "a" once the inner list has ended.
    QTest::newRow("a list in an item") << "<ol><li>a<ul><li>b<li>c</ul><li>d</ol>"
                                       << "<ol><li>a<ul><li>b</li><li>c</li></ul></li><li>d</li></ol>";
    QTest::newRow("cells and rows") << "<table><tbody><tr><td>a<td>b<tr><th>c</table>"
                                    << "<table><tbody><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></tbody></table>";
    // The <b> was opened outside the table, so the </b> inside the cell is ignored rather than
    // closing the cell; the last </b> closes it.
    QTest::newRow("an end tag stays in its cell") << "<b><table><tr><td>x</b>y</td></tr></table>z</b>"
                                                  << "<b><table><tr><td>xy</td></tr></table>z</b>";
    QTest::newRow("a table in a cell") << "<table><tr><td><table><tr><td>in</table>out</td><td>next</table>"
                                       << "<table><tr><td><table><tr><td>in</td></tr></table>out</td><td>next</td>"
                                          "</tr></table>";
    const auto times = [](const char* s, int n) { return QString::fromLatin1(s).repeated(n); };
    // The two innermost <b> are dropped, and of the end tags only as many come out as were opened,
    // so "y" stands outside them all.
    QTest::newRow("deeper than the limit")
        << times("<b>", kRichTextMaxDepth + 2) + "x" + times("</b>", kRichTextMaxDepth + 2) + "y"
        << times("<b>", kRichTextMaxDepth) + "x" + times("</b>", kRichTextMaxDepth) + "y";
    // Tables fill the levels; the next one is flattened to its words, kept apart.
    const int tables = kRichTextMaxDepth / 3;
    // Table, row and cell take three levels each, so the division must leave no remainder, or one
    // more <table> would still fit. Each dropped table tag leaves a space: three before "a", two
    // for </td><td>, and three after "b" for the ends that the input leaves out.
    QTest::newRow("a table too deep") << times("<table><tr><td>", tables + 1) + "a</td><td>b"
                                      << times("<table><tr><td>", tables) + "   a  b   " +
                                             times("</td></tr></table>", tables);
  }
  void balanced() {
    QFETCH(QString, html);
    QFETCH(QString, kept);
    QCOMPARE(cleanRichText(html), kept);
    // By now `kept` equals the output, so this also catches an expected text in the table that is
    // itself badly nested.
    QCOMPARE(nestingFault(kept), QString());
  }

  // Whatever the markup, what comes out nests well: random soups of the kept tags, stray end tags
  // and text.
  void anyMarkupComesOutBalanced() {
    // Some pieces lack their partner, such as <th> without its end tag and </sup> without its
    // start, so elements left open and stray ends turn up often.
    const QStringList pieces{"<p>",   "</p>", "<b>",     "</b>",     "<i>",      "</i>",  "<ul>",  "</ul>",
                             "<ol>",  "<li>", "</li>",   "<table>",  "</table>", "<tr>",  "</tr>", "<td>",
                             "</td>", "<th>", "<tbody>", "</tbody>", "<br>",     "</br>", "<sub>", "</sup>",
                             "x",     " ",    "<div>",   "</em>",    "<em>",     "</ol>"};
    // A fixed seed gives the same 400 texts on every run, so a failure can be repeated.
    QRandomGenerator random(55);
    for (int round = 0; round < 400; ++round) {
      QString html;
      // The upper bound is exclusive: 1 to 199 pieces.
      const int length = random.bounded(1, 200);
      for (int i = 0; i < length; ++i) html += pieces[random.bounded(pieces.size())];
      const QString fault = nestingFault(cleanRichText(html));
      QVERIFY2(fault.isEmpty(), qPrintable(fault + " in " + html));
    }
  }

  // Only the first characters are read, as other long server texts are shown; what is open is
  // still closed.
  void longTextCut_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");
    const QString a = QStringLiteral("a");
    QTest::newRow("at the limit") << a.repeated(kShownTextLimit) << a.repeated(kShownTextLimit);
    QTest::newRow("past it") << a.repeated(kShownTextLimit + 1) << a.repeated(kShownTextLimit) + "…";
    // The limit counts characters of markup, not of visible text: "<b>" uses three, which leaves
    // kShownTextLimit - 3 for the letters. The closing tag is added after the cut.
    QTest::newRow("in an element") << "<b>" + a.repeated(kShownTextLimit)
                                   << "<b>" + a.repeated(kShownTextLimit - 3) + "…</b>";
    // The cut leaves "<img ", five characters of an unfinished tag, which is dropped before the
    // ellipsis is added.
    QTest::newRow("in a tag") << a.repeated(kShownTextLimit - 5) + "<img src=x>"
                              << a.repeated(kShownTextLimit - 5) + "…";
  }
  void longTextCut() {
    QFETCH(QString, html);
    QFETCH(QString, kept);
    // Runs of a are words here: the limit on unbroken runs is not what is tested.
    html.replace(QStringLiteral("a").repeated(50), QStringLiteral("a").repeated(49) + u' ');
    // Each 50 letters become 49 and a space, so no length changes and the cut falls where it did.
    // Both texts must be changed alike, and 49 must stay within kRichTextLongestRun.
    kept.replace(QStringLiteral("a").repeated(50), QStringLiteral("a").repeated(49) + u' ');
    QCOMPARE(cleanRichText(html), kept);
  }

  // Past the limit without a break, the run may break before every other character (a zero-width
  // space), but never inside a character's cluster.
  void longRunsGetBreaks_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");
    const QString x = QStringLiteral("x");
    // One optional break followed by the two characters that may pass before the next one.
    const QString zxx = QChar(0x200B) + x + x;
    const QChar zw(0x200B);
    const QChar nbsp(0xA0);
    const int n = kRichTextLongestRun;
    // A run of exactly the limit gets no break, and a space starts the count afresh.
    QTest::newRow("words") << (x.repeated(n) + ' ').repeated(3) << (x.repeated(n) + ' ').repeated(3);
    QTest::newRow("one run") << x.repeated(n + 4) << x.repeated(n) + zxx.repeated(2);
    // The end of <b> does not end the run: 40 letters inside count with n - 40 outside, and the
    // remaining 80 - n follow in pairs. The expected text therefore needs an even n from 40 to 80.
    QTest::newRow("a run across inline tags")
        << "<b>" + x.repeated(40) + "</b>" + x.repeated(40)
        << "<b>" + x.repeated(40) + "</b>" + x.repeated(n - 40) + zxx.repeated((80 - n) / 2);
    QTest::newRow("blocks part runs") << "<p>" + x.repeated(40) + "</p><p>" + x.repeated(40) + "</p>"
                                      << "<p>" + x.repeated(40) + "</p><p>" + x.repeated(40) + "</p>";
    // "&amp;" is five characters of markup but counts as one, and a break never falls inside it.
    QTest::newRow("a reference is one character")
        << QStringLiteral("&amp;").repeated(n + 1) << QStringLiteral("&amp;").repeated(n) + zw + "&amp;";
    // n / 2 + 2 pairs are n + 4 characters, as in the single run above: a no-break space counts
    // towards the run instead of ending it.
    QTest::newRow("no-break spaces do not break")
        << (x + nbsp).repeated(n / 2 + 2) << (x + nbsp).repeated(n / 2) + (zw + x + nbsp).repeated(2);
    // "é" written as e and a combining acute; "क्ष", a conjunct joined by a virama.
    QTest::newRow("not before a combining mark")
        << x.repeated(n - 1) + "e\u0301y" << x.repeated(n - 1) + "e\u0301" + zw + "y";
    // The first letter of the conjunct is character number n, but a break after it or after the
    // virama would split the cluster, so it waits until the whole conjunct has passed.
    QTest::newRow("not after a virama") << x.repeated(n - 1) + "\u0915\u094D\u0937y"
                                        << x.repeated(n - 1) + "\u0915\u094D\u0937" + zw + "y";
  }
  void longRunsGetBreaks() {
    QFETCH(QString, html);
    QFETCH(QString, kept);
    QCOMPARE(cleanRichText(html), kept);
  }
};

QTEST_GUILESS_MAIN(TestRichTextFilter)

}  // namespace tst_rich_text_filter

#include "tst_rich_text_filter.moc"
