// How payments read in their row and on the receipt, in three languages, and the progress
// card's curve: arc-length positions, the swing, and the band.
#include "app/core/strings/app_strings.h"
#include "app/features/profile/presentation/ball_path.h"
#include "app/features/profile/presentation/payment_format.h"

#include <QtTest>

#include <cmath>

using namespace velmora;

namespace tst_profile_format {

namespace {

// Gives a record with a fixed time of day and method. The payment address and the courses stay
// unset, which receiptRowsFollowTheRecord depends on.
PaymentRecord record(const QString& id, QDate day, PaymentStatus status, qint64 subtotal, qint64 tax) {
  PaymentRecord r;
  r.id = id;
  r.date = QDateTime(day, QTime(14, 12));
  r.status = status;
  r.method = "UPI";
  r.subtotal = subtotal;
  r.tax = tax;
  return r;
}

// Joins each row's key and value without a separator, because the key brings its own: "PAYMENT ID:
// " and "PAY-12" give "PAYMENT ID: PAY-12".
QStringList keyRows(const QVariantList& rows) {
  QStringList out;
  for (const QVariant& row : rows) out << row.toMap()["key"].toString() + row.toMap()["value"].toString();
  return out;
}

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

}  // namespace

class TestProfileFormat : public QObject {
  Q_OBJECT

 private slots:
  // Rows switch the process-wide language, and the next test must start in English again.
  void cleanup() { AppStrings::use(QStringLiteral("en")); }

  void paymentReads_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("subtotal");
    QTest::addColumn<qint64>("tax");
    QTest::addColumn<QString>("tileDay");
    QTest::addColumn<QString>("tileMonth");
    QTest::addColumn<QString>("tileAmount");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QStringList>("sums");
    // The total is 999 + 180 = 1179, shown with two decimals in the row and without any on the
    // receipt. The "#" in front of the id is dropped.
    QTest::newRow("october, paid") << "en"
                                   << "#PAY-12" << QDate(2024, 10, 5) << int(PaymentStatus::successful) << qint64(999)
                                   << qint64(180) << "5"
                                   << "OCT"
                                   << "₹1179.00 • Successful"
                                   << QStringList{"PAYMENT ID: PAY-12", "PAYMENT DATE: 5 OCTOBER 2024",
                                                  "PAYMENT STATUS: SUCCESSFUL"}
                                   << QStringList{"₹999", "₹180", "₹1179"};
    // Only the first "#" goes, wherever it stands: "A#B#C" becomes "AB#C". A payment of nothing
    // still shows its zeros.
    QTest::newRow("march, free, pending")
        << "en"
        << "A#B#C" << QDate(2025, 3, 9) << int(PaymentStatus::pending) << qint64(0) << qint64(0) << "9"
        << "MAR"
        << "₹0.00 • Pending" << QStringList{"PAYMENT ID: AB#C", "PAYMENT DATE: 9 MARCH 2025", "PAYMENT STATUS: PENDING"}
        << QStringList{"₹0", "₹0", "₹0"};
    // Labels and months stay English here. The empty amount and the missing third detail tell the
    // test to build those expectations from the translated status.
    QTest::newRow("hindi keeps english months")
        << "hi"
        << "P1" << QDate(2025, 3, 1) << int(PaymentStatus::pending) << qint64(10) << qint64(2) << "1"
        << "MAR" << QString() << QStringList{"PAYMENT ID: P1", "PAYMENT DATE: 1 MARCH 2025"}
        << QStringList{"₹10", "₹2", "₹12"};
    QTest::newRow("telugu, failed") << "te"
                                    << "P2" << QDate(2026, 12, 31) << int(PaymentStatus::failed) << qint64(5)
                                    << qint64(1) << "31"
                                    << "DEC" << QString()
                                    << QStringList{"PAYMENT ID: P2", "PAYMENT DATE: 31 DECEMBER 2026"}
                                    << QStringList{"₹5", "₹1", "₹6"};
  }
  void paymentReads() {
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QDate, day);
    QFETCH(int, status);
    QFETCH(qint64, subtotal);
    QFETCH(qint64, tax);
    QFETCH(QString, tileDay);
    QFETCH(QString, tileMonth);
    QFETCH(QString, tileAmount);
    QFETCH(QStringList, details);
    QFETCH(QStringList, sums);
    // Has to come before any formatting, since the labels are looked up in the language in use at
    // that moment.
    AppStrings::use(language);
    const PaymentRecord r = record(id, day, PaymentStatus(status), subtotal, tax);
    const QVariantMap tile = PaymentFormat::tile(r);
    QCOMPARE(tile["day"].toString(), tileDay);
    QCOMPARE(tile["month"].toString(), tileMonth);
    const QString statusLabel = PaymentFormat::statusLabel(PaymentStatus(status));
    // Without a given text the expected one is put together here: 10 + 2 in Hindi gives "₹12.00 •
    // " and the Hindi status.
    QCOMPARE(tile["amount"].toString(),
             tileAmount.isEmpty() ? "₹" + QString::number(subtotal + tax) + ".00 • " + statusLabel : tileAmount);
    const QVariantMap receipt = PaymentFormat::receipt(r);
    const QStringList shown = keyRows(receipt["details"].toList());
    QCOMPARE(shown.mid(0, 2), details.mid(0, 2));
    // The status row: the label and the status, both upper-cased (Hindi and Telugu letters stay).
    QCOMPARE(shown[2], AppStrings::paymentStatus().toUpper() + ": " + statusLabel.toUpper());
    // Where the row spells out the status line, it is also compared with fixed English text, so a
    // mistake shared by both sides above would still show.
    if (details.size() > 2) QCOMPARE(shown[2], details[2]);
    QStringList amounts;
    for (const QVariant& sum : receipt["sums"].toList()) amounts << sum.toMap()["amount"].toString();
    QCOMPARE(amounts, sums);
    // The barcode keeps the id as stored, with the "#" that the printed line leaves out.
    QCOMPARE(receipt["barcode"].toString(), id);
  }

  void receiptRowsFollowTheRecord() {
    PaymentRecord r = record("P", QDate(2024, 1, 2), PaymentStatus::successful, 10, 0);
    QCOMPARE(keyRows(PaymentFormat::receipt(r)["method"].toList()), QStringList{"PAYMENT METHOD: UPI"});
    // A null string still counts as an address that was given, so the row appears with an empty
    // value. Before this line the member was unset and there was no row.
    r.vpa = QString();
    QCOMPARE(keyRows(PaymentFormat::receipt(r)["method"].toList()), (QStringList{"PAYMENT METHOD: UPI", "VPA: "}));
    QVERIFY(PaymentFormat::receipt(r)["courses"].toList().isEmpty());
  }

  // Fractions along the curve are measured by arc length; below 0 the point lies on the start
  // tangent's continuation, above 1 it stays at the end.
  void pointsByArcLength_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("fromStart");  // distance from the start, as a share of the length
    QTest::newRow("start") << 0.0 << 0.0;
    QTest::newRow("before the start") << -0.05 << 0.05;
    // A negative share is a marker, not a distance: it means the point must be the end of the
    // curve.
    QTest::newRow("end") << 1.0 << -1.0;
    QTest::newRow("beyond the end") << 1.7 << -1.0;
  }
  void pointsByArcLength() {
    QFETCH(double, fraction);
    QFETCH(double, fromStart);
    const BallPath& path = BallPath::shared();
    const QPointF p = path.at(fraction);
    if (fromStart < 0) {
      // The curve runs from (0, 64.5) to (264.5, 0), and 1.7 must land on the same end point as
      // 1.0.
      QVERIFY(distance(p, QPointF(264.5, 0)) < 1e-6);
    } else {
      // Holds for the start and for points before it, where the path is straight. At -0.05 the
      // point lies 5% of the length away from the start.
      QVERIFY(std::abs(distance(p, QPointF(0, 64.5)) - fromStart * path.length()) < 1e-3);
    }
  }

  void arcLengthIsEvenAlongTheCurve() {
    const BallPath& path = BallPath::shared();
    // The straight line between the ends is already about 272.3 long, so a sound length falls
    // inside these loose bounds.
    QVERIFY(path.length() > 264.5 && path.length() < 300);
    // Equal steps of length give (nearly) equal chords, unlike equal steps of the parameter.
    const double step = distance(path.at(0.0), path.at(0.01));
    // The last position is 0.98 because its partner at 0.99 still lies on the curve; past 1 the
    // point stops moving and the chord would shrink to nothing.
    for (double x : {0.2, 0.5, 0.8, 0.98}) QVERIFY(std::abs(distance(path.at(x), path.at(x + 0.01)) - step) < 0.02);
    QCOMPARE(path.band().size(), 162);
    QVERIFY(std::abs(distance(path.band().first(), path.band().last()) - 55) < 1e-6);
  }

  void theSwing_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("x");
    // The swing begins below 0, so the ball starts on the straight continuation before the curve
    // and enters it about 0.2 s later.
    QTest::newRow("start") << 0.0 << -0.05;
    QTest::newRow("crossing 0") << 0.203 << 0.0;
    QTest::newRow("highest") << 1.94 << 0.886;
    QTest::newRow("2 s") << 2.0 << 0.885;
    QTest::newRow("4 s") << 4.0 << 0.189;
    QTest::newRow("6 s") << 6.0 << 0.777;
  }
  void theSwing() {
    QFETCH(double, t);
    QFETCH(double, x);
    // The expected values are rounded to three decimals, which the tolerance of 0.002 allows for.
    QVERIFY2(std::abs(BallPath::swing(t) - x) < 0.002, qPrintable(QString::number(BallPath::swing(t))));
  }

  void theShadowWaitsThenFollows() {
    // The shadow runs 0.12 s behind: at 0.05 s it is still waiting at the starting position, and
    // at 1.12 s it is where the ball was at 1.0 s.
    QCOMPARE(BallPath::shadowSwing(0.05), BallPath::swing(0));
    QCOMPARE(BallPath::shadowSwing(1.12), BallPath::swing(1.0));
    double highest = -1;
    // Samples a minute of swinging in steps of 0.01 s. The swing must stay below 1, because beyond
    // that the path holds the ball at its end and it would seem to stick.
    for (double t = 0; t < 60; t += 0.01) highest = std::max(highest, BallPath::swing(t));
    QVERIFY(highest < 1);
  }
};

QTEST_GUILESS_MAIN(TestProfileFormat)

}  // namespace tst_profile_format

#include "tst_profile_format.moc"
