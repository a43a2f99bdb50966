// Time and date labels: their boundaries, the local clock and the month names of each language.
#include "app/core/format/day_format.h"
#include "app/core/format/time_format.h"
#include "app/core/strings/app_strings.h"

#include <QtTest>

#include <ctime>

using namespace velmora;

namespace tst_time_format {

// Checks the label functions against fixed dates and expected texts, mostly through data tables
// with a row for each boundary. The process runs in one fixed time zone, set before the first
// test, so local-time results do not depend on the machine. The language is global state: tests
// switch it through AppStrings::use() and cleanup() puts English back.
class TestTimeFormat : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A zone with a half-hour offset catches labels that forget to convert to local time.
    qputenv("TZ", "Asia/Kolkata");
    // Makes the C library read TZ again; setting the variable alone may leave a zone that was
    // already loaded in use.
    tzset();
  }
  // QtTest runs this after every test function and every data row, also when a comparison failed
  // and returned early, so a Hindi or Telugu row cannot leak into the next.
  void cleanup() { AppStrings::use(QStringLiteral("en")); }

  // Rows sit on both sides of each change of unit, and the counts round down: 13 days is 1 week,
  // 29 days is 4 weeks, 59 days is 1 month. With 30-day months, 364 days gives 12 months, and 365
  // days turns into a year.
  void timeAgo_data() {
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("label");
    const qint64 min = 60, hour = 3600, day = 86400;
    QTest::newRow("now") << 0LL << "Just now";
    QTest::newRow("59 s") << 59LL << "Just now";
    // A time ahead of now, as when two clocks disagree, gives a negative age and must not show as
    // a negative count.
    QTest::newRow("10 min ahead") << -10 * min << "Just now";
    QTest::newRow("61 s") << 61LL << "1 min ago";
    QTest::newRow("59 min") << 59 * min << "59 min ago";
    QTest::newRow("60 min") << 60 * min << "1 hour ago";
    QTest::newRow("23 h 59 min") << 23 * hour + 59 * min << "23 hours ago";
    QTest::newRow("24 h") << day << "1 day ago";
    QTest::newRow("6 days") << 6 * day << "6 days ago";
    QTest::newRow("7 days") << 7 * day << "1 week ago";
    QTest::newRow("13 days") << 13 * day << "1 week ago";
    QTest::newRow("29 days") << 29 * day << "4 weeks ago";
    QTest::newRow("30 days") << 30 * day << "1 month ago";
    QTest::newRow("59 days") << 59 * day << "1 month ago";
    QTest::newRow("364 days") << 364 * day << "12 months ago";
    QTest::newRow("365 days") << 365 * day << "1 year ago";
    QTest::newRow("730 days") << 730 * day << "2 years ago";
  }

  void timeAgo() {
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, label);
    const QDateTime now(QDate(2025, 6, 15), QTime(12, 0));
    // Both times are passed in, so the result does not depend on when the test runs. The velmora::
    // prefix is needed because this test method hides the function of the same name.
    QCOMPARE(velmora::timeAgo(now.addSecs(-secondsAgo), now), label);
  }

  // With Hindi active, the counted labels stay in English; only the zero-age label comes from the
  // string table.
  void timeAgoLocalisesOnlyJustNow() {
    const QDateTime now = QDateTime::currentDateTime();
    AppStrings::use(QStringLiteral("hi"));
    QCOMPARE(velmora::timeAgo(now, now), AppStrings::justNow());
    QCOMPARE(velmora::timeAgo(now.addDays(-2), now), QStringLiteral("2 days ago"));
  }

  void clockLabel_data() {
    QTest::addColumn<QTime>("local");
    QTest::addColumn<QString>("label");
    QTest::newRow("midnight") << QTime(0, 0) << "12:00 AM";
    QTest::newRow("00:05") << QTime(0, 5) << "12:05 AM";
    QTest::newRow("11:59") << QTime(11, 59) << "11:59 AM";
    QTest::newRow("noon") << QTime(12, 0) << "12:00 PM";
    QTest::newRow("13:00") << QTime(13, 0) << "01:00 PM";
    QTest::newRow("21:07") << QTime(21, 7) << "09:07 PM";
  }

  void clockLabel() {
    QFETCH(QTime, local);
    QFETCH(QString, label);
    // Given in UTC: the label shows the local (UTC+5:30) clock.
    const QDateTime utc = QDateTime(QDate(2025, 3, 1), local, Qt::LocalTime).toUTC();
    // Guards the test itself: with a local time here, a missing conversion would go unnoticed. For
    // 00:05 the UTC clock reads 18:35 on the previous day, so an unconverted label would say 06:35
    // PM.
    QCOMPARE(utc.timeSpec(), Qt::UTC);
    QCOMPARE(velmora::clockLabel(utc), label);
  }

  void joinedLabelUsesLocalMonth() {
    // 20:00 UTC on 31 January is 01:30 on 1 February in India.
    const QDateTime utc(QDate(2025, 1, 31), QTime(20, 0), Qt::UTC);
    QCOMPARE(joinedLabel(utc), QStringLiteral("Joined in February 2025"));
    // Only the month name changes with the language; the words around it stay English.
    AppStrings::use(QStringLiteral("te"));
    QCOMPARE(joinedLabel(utc), QStringLiteral("Joined in ఫిబ్రవరి 2025"));
  }

  void dayLabels_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("soon");
    QTest::newRow("en") << "en"
                        << "5 Mar 2025"
                        << "Course available from 1 Aug 2025"
                        << "Course available soon";
    // The empty last column means the expected text is taken from AppStrings in the active
    // language instead of being spelled out here.
    QTest::newRow("hi") << "hi"
                        << "5 मार्च 2025"
                        << "Course available from 1 अगस्त 2025" << QString();
    QTest::newRow("te") << "te"
                        << "5 మార్చి 2025"
                        << "Course available from 1 ఆగస్టు 2025" << QString();
  }

  void dayLabels() {
    QFETCH(QString, code);
    QFETCH(QString, day);
    QFETCH(QString, available);
    QFETCH(QString, soon);
    AppStrings::use(code);
    QCOMPARE(formatDay(QDate(2025, 3, 5)), day);
    QCOMPARE(availableFromLabel(QDate(2025, 8, 1)), available);
    // Without a date the label is a complete text of its own, not the dated one with a gap.
    QCOMPARE(availableFromLabel(std::nullopt), soon.isEmpty() ? AppStrings::courseAvailableSoon() : soon);
  }

  // Switches language within one test, so names kept from the first lookup would show up as wrong.
  // Months count from 1: 5 is May and 12 is December, the upper end.
  void monthNamesFollowEachSwitch() {
    QCOMPARE(monthName(5), QStringLiteral("May"));
    QCOMPARE(shortMonthName(9), QStringLiteral("Sep"));
    AppStrings::use(QStringLiteral("hi"));
    QCOMPARE(monthName(5), QStringLiteral("मई"));
    QCOMPARE(shortMonthName(9), QStringLiteral("सितंबर"));
    AppStrings::use(QStringLiteral("en"));
    QCOMPARE(monthName(12), QStringLiteral("December"));
  }
};

QTEST_GUILESS_MAIN(TestTimeFormat)

}  // namespace tst_time_format

#include "tst_time_format.moc"
