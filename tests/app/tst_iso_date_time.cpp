// The tolerant ISO 8601 reader.
#include "app/core/format/iso_date_time.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;

namespace tst_iso_date_time {

// Feeds date texts to the reader, one table of accepted forms and one of refused ones. Accepted
// texts are compared as instants, and a refusal is an empty optional.
class TestIsoDateTime : public QObject {
  Q_OBJECT
 private slots:
  void reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    const QDate d(2026, 3, 1);
    QTest::newRow("utc") << "2026-03-01T09:30:15Z" << QDateTime(d, QTime(9, 30, 15), QTimeZone::utc());
    // Digits beyond the milliseconds are dropped: .123456 reads as 123 ms.
    QTest::newRow("space and micros") << "2026-03-01 09:30:15.123456Z"
                                      << QDateTime(d, QTime(9, 30, 15, 123), QTimeZone::utc());
    // The offset is subtracted to reach UTC: 09:30 at +05:30 is 04:00, and 09:30 at -0100 is
    // 10:30.
    QTest::newRow("offset") << "2026-03-01T09:30:00+05:30" << QDateTime(d, QTime(4, 0), QTimeZone::utc());
    QTest::newRow("offset no colon") << "2026-03-01T09:30:00-0100" << QDateTime(d, QTime(10, 30), QTimeZone::utc());
    QTest::newRow("no offset is local") << "2026-03-01T09:30" << QDateTime(d, QTime(9, 30), Qt::LocalTime);
    QTest::newRow("date only") << "2026-03-01" << QDateTime(d, QTime(0, 0), Qt::LocalTime);
    // The digits are a decimal fraction, so .5 is 500 ms and not 5.
    QTest::newRow("one fraction digit") << "2026-03-01T09:30:15.5Z"
                                        << QDateTime(d, QTime(9, 30, 15, 500), QTimeZone::utc());
  }
  void reads() {
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const auto got = parseIsoDateTime(text);
    QVERIFY(got.has_value());
    // Compares milliseconds since the epoch, so the result's own time zone is not checked.
    QCOMPARE(got->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
  }

  void refuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "next monday";
    QTest::newRow("bad month") << "2026-13-01";
    // A day the month doesn't have is refused, not rolled over into March.
    QTest::newRow("bad day") << "2026-02-30";
    QTest::newRow("bad hour") << "2026-03-01T25:00";
    QTest::newRow("bad offset") << "2026-03-01T09:00+25:00";
  }
  void refuses() {
    QFETCH(QString, text);
    QVERIFY(!parseIsoDateTime(text).has_value());
  }
};

QTEST_GUILESS_MAIN(TestIsoDateTime)

}  // namespace tst_iso_date_time

#include "tst_iso_date_time.moc"
