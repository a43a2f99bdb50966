// Palettes, the derived colours and the recolouring of the app's art.
#include "app/core/theme/app_colors.h"
#include "app/core/theme/palette_color_mapper.h"

#include <QtTest>

#include <algorithm>
#include <iterator>

using namespace velmora;

namespace tst_app_colors {

namespace {
QColor hex(const char* s) { return QColor(QLatin1String(s)); }

// Channels compared at 8-bit precision, alpha included.
bool same(const QColor& a, const QColor& b) {
  // One 8-bit step of difference still passes, which absorbs the rounding between colours mixed in
  // floating point and colours given as bytes: a channel of 234.35 matches 234 but not 233.
  auto near = [](float x, float y) { return qAbs(x - y) <= 1.0f / 255; };
  return near(a.redF(), b.redF()) && near(a.greenF(), b.greenF()) && near(a.blueF(), b.blueF()) &&
         near(a.alphaF(), b.alphaF());
}

// HexArgb puts the alpha first (#AARRGGBB), so a mismatch that lies only in the alpha still shows
// in the failure message.
QString show(const QColor& c) { return c.name(QColor::HexArgb); }

// Holds functions rather than colours because the table is built once, before a test has chosen a
// palette; calling them later reads the palette then in use. Lambdas put here must stay
// captureless to convert to these pointers.
struct FixedFill {
  const char* name;
  QColor (*fill)();
  QColor (*ink)();
};

// Some inks are fixed partners of their fill, others are worked out from the fill by onFill or
// readableOn. The bundle tint lies a tenth of the way from openBook to nautilus, so it moves with
// both.
const FixedFill kFixedFills[] = {
    {"Google button", &AppColors::googleFill, &AppColors::googleInk},
    {"package chip", &AppColors::tierChipFill, &AppColors::tierChipInk},
    {"primary button", &AppColors::nautilus, [] { return AppColors::onFill(AppColors::nautilus()); }},
    {"white card", [] { return QColor(Qt::white); }, [] { return AppColors::onFill(Qt::white); }},
    {"a link on the paper", &AppColors::paper, &AppColors::accentText},
    {"a saving on a bundle's tint", [] { return AppColors::lerp(AppColors::openBook(), AppColors::nautilus(), 0.1); },
     &AppColors::accentText},
    {"student's chat bubble", &AppColors::threeAmInShibuya,
     [] { return AppColors::readableOn(AppColors::threeAmInShibuya()); }},
};
}  // namespace

// Checks colours derived from a palette against the same mixes written out by hand, then the ink
// chosen for a fill, the contrast limits and the mapper that swaps the art's colours. The palette
// in AppColors is shared by the whole process: a test sets it first and reads colours after, and
// cleanup() puts the light one back. PaletteColorMapper takes its palette as an argument, so its
// tests leave that shared setting alone.
class TestAppColors : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test function and each data row, so a dark palette can't leak
  // into the next one. It does not run between a _data function and its first row.
  void cleanup() { AppColors::setPalette(AppPalette::velmora()); }

  void lightPaletteInUseIsTheFirstOfAll() {
    QCOMPARE(AppPalette::all().size(), 2);
    QCOMPARE(AppPalette::all().first(), &AppPalette::velmora());
    // Compares addresses, not contents: the palette in use must be the very object that velmora()
    // returns.
    QCOMPARE(&AppColors::palette(), &AppPalette::velmora());
    QVERIFY(AppPalette::dark().isDark);
    QVERIFY(!AppPalette::lavender().isDark);
  }

  void derivedColours_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("actual");
    QTest::addColumn<QColor>("expected");
    const QColor white(255, 255, 255);
    for (bool dark : {false, true}) {
      const AppPalette& p = dark ? AppPalette::dark() : AppPalette::velmora();
      // Must come before the rows, since the AppColors getters are evaluated while a row is added.
      // The expected side uses p's own members, so it does not go through the setting under test.
      AppColors::setPalette(p);
      const char* tag = dark ? "dark" : "light";
      auto row = [&](const char* name, const QColor& actual, const QColor& expected) {
        QTest::addRow("%s %s", tag, name) << dark << actual << expected;
      };
      row("cardGray", AppColors::cardGray(), AppColors::lerp(p.openBook, p.blackPearl, 0.05));
      row("sectionHeader", AppColors::sectionHeader(),
          AppColors::withAlpha(AppColors::lerp(p.openBook, p.blackPearl, 0.08), 0.5));
      row("tabDivider", AppColors::tabDivider(), AppColors::lerp(p.openBook, p.blackPearl, 0.14));
      row("onSurfaceVariant", AppColors::onSurfaceVariant(), AppColors::lerp(p.blackPearl, white, 0.25));
      row("textMuted", AppColors::textMuted(), AppColors::withAlpha(p.blackPearl, 0.6));
      row("buttonDisabled", AppColors::buttonDisabled(), AppColors::lerp(p.nautilus, white, 0.6));
      row("forYouGradientTop", AppColors::forYouGradientTop(), AppColors::lerp(p.nautilus, Qt::black, 0.3));
    }
    // The loop ends in the dark palette, while the rows below hold light values. For cardGray, red
    // goes from 245 towards 32 by 0.05: 245 - 10.65 = 234.35.
    AppColors::setPalette(AppPalette::velmora());
    // Worked values of the light palette, channel by channel.
    QTest::addRow("cardGray worked") << false << AppColors::cardGray()
                                     << QColor::fromRgbF(234.35f / 255, 229.85f / 255, 220.65f / 255);
    // In 8-bit terms these are 143.5, 146 and 149, halfway between #20252B and white.
    QTest::addRow("navInactive worked") << false << AppColors::navInactive()
                                        << QColor::fromRgbF(0.56275f, 0.57255f, 0.58431f);
    QTest::addRow("scrim keeps rgb") << false << AppColors::scrim() << QColor(0x20, 0x25, 0x2B, 102);
  }

  void derivedColours() {
    QFETCH(QColor, actual);
    QFETCH(QColor, expected);
    QVERIFY2(same(actual, expected), qPrintable(show(actual) + " != " + show(expected)));
  }

  // Half of transparent black and opaque white gives 0.5 in all four channels. Mixing with
  // premultiplied alpha would give white at half alpha instead, so this also fixes that the
  // channels are mixed straight.
  void lerpIncludesAlpha() {
    const QColor mixed = AppColors::lerp(QColor(0, 0, 0, 0), QColor(255, 255, 255, 255), 0.5);
    QVERIFY(same(mixed, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f)));
  }

  // The light palette gives a translucent gold (38 of 255 is about 0.15), the dark one an opaque
  // blue. A change to the getter has to keep both forms.
  void highlightRowFollowsPalette() {
    QVERIFY(same(AppColors::highlightRow(), QColor(0xD4, 0xA7, 0x2C, 38)));
    AppColors::setPalette(AppPalette::dark());
    QCOMPARE(AppColors::highlightRow(), hex("#10213F"));
  }

  // onFill goes by the fill's luminance alone, not by the contrast reached: gold, at about 0.42,
  // is under the half and so takes white.
  void onFill_data() {
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("ink");
    const QColor navy = hex("#0B162D");
    const QColor white = hex("#FFFFFF");
    QTest::newRow("white") << white << navy;
    QTest::newRow("black") << hex("#000000") << white;
    QTest::newRow("nautilus") << hex("#263A61") << white;
    QTest::newRow("gold") << hex("#D4A72C") << white;
    QTest::newRow("open book") << hex("#F5F0E6") << navy;
    // Grey 188 has a luminance just above 0.5, grey 187 just below: 0.5 itself gives white.
    QTest::newRow("just above half") << QColor(188, 188, 188) << navy;
    QTest::newRow("just below half") << QColor(187, 187, 187) << white;
  }

  void onFill() {
    QFETCH(QColor, fill);
    QFETCH(QColor, ink);
    QCOMPARE(AppColors::onFill(fill), ink);
  }

  // Scrims dim in both palettes; the ink's alphas (texts) follow the palette.
  void scrimsStayDark() {
    // The scrims are compared with constants inside the loop, so a scrim derived from the
    // palette's ink would fail in the dark palette. 102 and 153 are 0.4 and 0.6 of 255.
    for (const AppPalette* p : {&AppPalette::velmora(), &AppPalette::dark()}) {
      AppColors::setPalette(*p);
      QVERIFY(same(AppColors::scrim(), QColor(0x20, 0x25, 0x2B, 102)));
      QVERIFY(same(AppColors::scrimStrong(), QColor(0x20, 0x25, 0x2B, 153)));
      QVERIFY(same(AppColors::textBlack40(), AppColors::withAlpha(p->blackPearl, 0.4)));
      QVERIFY(same(AppColors::textMuted(), AppColors::withAlpha(p->blackPearl, 0.6)));
    }
  }

  void readableOn_data() {
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("ink");
    const QColor navy = hex("#0B162D");
    const QColor white = hex("#FFFFFF");
    // Luminance here is about 0.37, so onFill's half-way rule would pick white. readableOn must
    // look at the contrast and take navy, which reaches about 7:1.
    QTest::newRow("dark palette's light blue (white would be 2.5:1)") << hex("#7BA6D9") << navy;
    QTest::newRow("light palette's blue") << hex("#24527A") << white;
    QTest::newRow("white") << white << navy;
    QTest::newRow("black") << hex("#000000") << white;
  }

  void readableOn() {
    QFETCH(QColor, fill);
    QFETCH(QColor, ink);
    QCOMPARE(AppColors::readableOn(fill), ink);
    // Checked apart from the choice of ink, so a new row whose expected ink is itself too faint
    // fails as well.
    QVERIFY(AppColors::contrastRatio(fill, ink) >= 4.5);
  }

  // The ratio is (lighter + 0.05) / (darker + 0.05) on luminance: 1.05 / 0.05 = 21 for white and
  // black in either order, and 1 for a colour against itself.
  void contrastRatios() {
    QCOMPARE(AppColors::contrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(AppColors::contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(AppColors::contrastRatio(hex("#7BA6D9"), hex("#7BA6D9")), 1.0);
    QVERIFY(qAbs(AppColors::contrastRatio(Qt::white, hex("#7BA6D9")) - 2.5) < 0.1);
  }

  // Fills that keep their colour, or a tint of the primary, with the ink the views draw on them:
  // text at 4.5:1, and the focus ring (the ink or the paper line, whichever stands out) at 3:1,
  // in the light and the dark palette.
  void fixedFillsKeepTheirInksReadable_data() {
    // Only the row's index travels through the data table; the colour functions are called in the
    // test, once the palette is set.
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("row");
    for (const bool dark : {false, true})
      for (int row = 0; row < int(std::size(kFixedFills)); ++row)
        QTest::addRow("%s, %s", dark ? "dark" : "light", kFixedFills[row].name) << dark << row;
  }

  void fixedFillsKeepTheirInksReadable() {
    QFETCH(bool, dark);
    QFETCH(int, row);
    // Has to precede f.fill() and f.ink(), which read the palette in use at the moment of the
    // call.
    AppColors::setPalette(dark ? AppPalette::dark() : AppPalette::velmora());
    const FixedFill& f = kFixedFills[row];
    const QColor fill = f.fill();
    const double text = AppColors::contrastRatio(fill, f.ink());
    QVERIFY2(text >= 4.5, qPrintable(QStringLiteral("text %1 on %2: %3:1").arg(show(f.ink()), show(fill)).arg(text)));
    // One of the two ring colours is enough, so the larger ratio counts: a dark fill may fail
    // against the ink and still pass with the paper line, or the other way round in the dark
    // palette.
    const double ring = std::max(AppColors::contrastRatio(fill, AppColors::blackPearl()),
                                 AppColors::contrastRatio(fill, AppColors::paper()));
    QVERIFY2(ring >= 3, qPrintable(QStringLiteral("ring on %1: %2:1").arg(show(fill)).arg(ring)));
  }

  // Starts from the light palette that cleanup() left, so the first call is a real change and the
  // second, with the same palette, must stay silent.
  void paletteChangeNotifiesOnce() {
    QSignalSpy spy(AppColors::instance(), &AppColors::paletteChanged);
    AppColors::setPalette(AppPalette::dark());
    AppColors::setPalette(AppPalette::dark());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(AppColors::paper(), hex("#0B162D"));
  }

  void mapperSubstitutes_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("mapWhite");
    QTest::addColumn<QColor>("in");
    QTest::addColumn<QColor>("out");
    const QColor white(255, 255, 255);
    const AppPalette& d = AppPalette::dark();
    const AppPalette& l = AppPalette::velmora();
    QTest::newRow("light keeps nautilus") << false << false << hex("#263A61") << hex("#263A61");
    QTest::newRow("light mixes lighter blue")
        << false << false << hex("#3F6E99") << AppColors::lerp(l.threeAmInShibuya, white, 0.22);
    // The match ignores alpha and the result keeps it: 128 goes in and 128 comes out, with only
    // the RGB part replaced.
    QTest::newRow("dark nautilus at half alpha")
        << true << false << QColor(0x26, 0x3A, 0x61, 128) << QColor(0x3F, 0x62, 0xA8, 128);
    QTest::newRow("dark sky") << true << false << hex("#5B86B0") << AppColors::lerp(d.threeAmInShibuya, white, 0.4);
    QTest::newRow("dark beige") << true << false << hex("#E6DFCF") << AppColors::lerp(d.openBook, d.blackPearl, 0.08);
    QTest::newRow("white stays") << true << false << white << white;
    // White is replaced only when mapWhite is set; the row above has the same input without the
    // flag and keeps it.
    QTest::newRow("white mapped") << true << true << white << d.paper;
    QTest::newRow("other colour untouched") << true << true << QColor(1, 2, 3, 40) << QColor(1, 2, 3, 40);
  }

  void mapperSubstitutes() {
    QFETCH(bool, dark);
    QFETCH(bool, mapWhite);
    QFETCH(QColor, in);
    QFETCH(QColor, out);
    const PaletteColorMapper mapper(dark ? AppPalette::dark() : AppPalette::velmora(), mapWhite);
    const QColor got = mapper.substitute(in);
    QVERIFY2(same(got, out), qPrintable(show(got) + " != " + show(out)));
  }

  // Two mappers are equal when they point at the same palette object and agree on mapWhite. The
  // copy holds the same colours at another address and still counts as different.
  void mappersEqualByPaletteIdentity() {
    const AppPalette copy = AppPalette::velmora();
    QVERIFY(PaletteColorMapper(AppPalette::velmora()) == PaletteColorMapper(AppPalette::velmora()));
    QVERIFY(!(PaletteColorMapper(AppPalette::velmora()) == PaletteColorMapper(copy)));
    QVERIFY(!(PaletteColorMapper(AppPalette::velmora(), true) == PaletteColorMapper(AppPalette::velmora(), false)));
    // Equal mappers must hash alike, or a hash container keyed by them would miss entries it
    // holds.
    QCOMPARE(qHash(PaletteColorMapper(AppPalette::dark(), true)), qHash(PaletteColorMapper(AppPalette::dark(), true)));
  }
};

QTEST_GUILESS_MAIN(TestAppColors)

}  // namespace tst_app_colors

#include "tst_app_colors.moc"
