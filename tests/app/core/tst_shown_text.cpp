// Server texts as a screen shows them: whole up to 10,000 characters, cut with "…" past it.
#include "app/core/format/shown_text.h"

#include <QtTest>

using namespace velmora;

namespace tst_shown_text {

// Feeds shownText() texts on both sides of its 10,000-unit limit and compares the whole result, so
// both the cut position and the added ellipsis are checked.
class TestShownText : public QObject {
  Q_OBJECT

 private slots:
  void cutPastTheLimit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString limit(10'000, QChar('x'));
    const QString face = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("at the limit") << limit << limit;
    QTest::newRow("one over") << limit + "y" << limit + QChar(0x2026);
    // The face takes two UTF-16 units, so this text has 9,999 + 2 = 10,001. Cutting at 10,000
    // would split the pair, so the whole face goes.
    QTest::newRow("a pair across the cut") << limit.left(9'999) + face << limit.left(9'999) + QChar(0x2026);
    QTest::newRow("a pair within the limit")
        << limit.left(9'998) + face + "z" << limit.left(9'998) + face + QChar(0x2026);
  }
  void cutPastTheLimit() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(shownText(text), shown);
  }
};

QTEST_GUILESS_MAIN(TestShownText)

}  // namespace tst_shown_text

#include "tst_shown_text.moc"
