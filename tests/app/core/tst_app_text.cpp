// Text styles and the theme: sizes through the scale factor, line height and spacing rules.
#include "app/core/layout/scale.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_text.h"
#include "app/core/theme/app_theme.h"

#include <QtTest>

using namespace velmora;

namespace tst_app_text {

namespace {
// About 1.068, which turns whole sizes into fractions (14 becomes about 14.95), so a size that
// skipped the scaling can't match by chance.
constexpr double kNarrow = 110.0 / 103.0;
}

// Checks the text styles, the options they take and the theme built from the same sources. Styles
// and theme are read from two process-wide settings, the scale factor and the palette, at the
// moment of the call; the result is a value that later changes don't touch.
class TestAppText : public QObject {
  Q_OBJECT

 private slots:
  // Both settings outlive a test, so both go back: a leftover factor would shift the sizes in the
  // next one, a leftover palette its colours.
  void cleanup() {
    Scale::setFactor(1.0);
    AppColors::setPalette(AppPalette::velmora());
  }

  void metrics_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<TextStyle>("style");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("even");

    QTest::newRow("sans default") << 1.0 << AppText::sans(16) << "Funnel Sans" << 16.0 << 1.27 << 0.0 << 400 << false;
    // lh is a height in pixels and is stored as a ratio to the size, 24 / 16 = 1.5, whereas height
    // already is the ratio. In sans, giving either one also turns evenLeading on.
    QTest::newRow("sans lh") << 1.0 << AppText::sans(16, {.lh = 24}) << "Funnel Sans" << 16.0 << 1.5 << 0.0 << 400
                             << true;
    QTest::newRow("sans height") << 1.0 << AppText::sans(10, {.height = 2}) << "Funnel Sans" << 10.0 << 2.0 << 0.0
                                 << 400 << true;
    // 30 / 20 = 1.5 is expected; if height won, the ratio would be 2.
    QTest::newRow("lh wins over height") << 1.0 << AppText::sans(20, {.height = 2, .lh = 30}) << "Funnel Sans" << 20.0
                                         << 1.5 << 0.0 << 400 << true;
    QTest::newRow("ls wins over letterSpacing") << 1.0 << AppText::sans(16, {.letterSpacing = 1, .ls = 0.2})
                                                << "Funnel Sans" << 16.0 << 1.27 << 0.2 << 400 << false;
    QTest::newRow("display default") << 1.0 << AppText::display(30) << "Funnel Display" << 30.0 << 1.25 << 0.0 << 500
                                     << true;
    // The second argument is the line height in pixels, 21 / 14 = 1.5. The family is Funnel Sans,
    // whatever the method's name.
    QTest::newRow("apercu") << 1.0 << AppText::apercu(14, 21, {.weight = 600}) << "Funnel Sans" << 14.0 << 1.5 << 0.0
                            << 600 << true;
    QTest::newRow("body") << 1.0 << AppText::body() << "Funnel Sans" << 16.0 << 1.5 << 0.16 << 400 << true;
    QTest::newRow("brand") << 1.0 << AppText::brand() << "Ambit" << 22.0 << 28.0 / 22.0 << 0.0 << 700 << false;

    // The styles are read anew at each call, so these rows see the narrow factor.
    Scale::setFactor(kNarrow);
    QTest::newRow("narrow sans") << kNarrow << AppText::sans(14) << "Funnel Sans" << 14 * kNarrow << 1.27 << 0.0 << 400
                                 << false;
    // Size and letter spacing both grow with the factor, but the line height is a ratio and stays
    // 30 / 24 = 1.25. Scaling it too would count the factor twice.
    QTest::newRow("narrow headline") << kNarrow << AppText::headline() << "Funnel Sans" << 24 * kNarrow << 30.0 / 24
                                     << 0.24 * kNarrow << 700 << true;
    QTest::newRow("narrow display ls") << kNarrow << AppText::display(20, {.ls = 1}) << "Funnel Display" << 20 * kNarrow
                                       << 1.25 << kNarrow << 500 << true;
    // cleanup() has not run yet at this point, so the factor is reset by hand before the first
    // row.
    Scale::setFactor(1.0);
  }

  // The factor is back at 1 here while the narrow rows carry sizes already scaled, so font() must
  // use the stored size as it is: 14.95 gives 15 pixels.
  void metrics() {
    QFETCH(TextStyle, style);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(double, lineHeight);
    QFETCH(double, spacing);
    QFETCH(int, weight);
    QFETCH(bool, even);
    QCOMPARE(style.family, family);
    QCOMPARE(style.fontSize, size);
    QCOMPARE(style.lineHeight, lineHeight);
    QCOMPARE(style.letterSpacing, spacing);
    QCOMPARE(style.weight, weight);
    QCOMPARE(style.evenLeading, even);
    // Qt Quick takes whole pixel sizes.
    QCOMPARE(style.font().pixelSize(), qRound(size));
  }

  // The default colour is looked up at each call, so the same call gives the other ink after a
  // palette change. A colour passed in the options wins over it.
  void colourDefaultsToCurrentInk() {
    QCOMPARE(AppText::sans(12).color, AppPalette::velmora().blackPearl);
    QCOMPARE(AppText::body().color, AppColors::withAlpha(AppPalette::velmora().blackPearl, 0.6));
    AppColors::setPalette(AppPalette::dark());
    QCOMPARE(AppText::sans(12).color, AppPalette::dark().blackPearl);
    QCOMPARE(AppText::sans(12, {.color = QColor(Qt::red)}).color, QColor(Qt::red));
  }

  // Each source must raise the signal once: one for the factor and one for the palette make 2.
  void stylesNotifyOnScaleAndPalette() {
    QSignalSpy spy(AppText::instance(), &AppText::stylesChanged);
    Scale::setFactor(kNarrow);
    AppColors::setPalette(AppPalette::dark());
    QCOMPARE(spy.count(), 2);
  }

  void optionsFromQml() {
    const TextOptions o = TextOptions::fromMap({{"weight", 600}, {"lh", 24}, {"color", QColor(Qt::blue)}});
    QCOMPARE(o.weight, 600);
    QCOMPARE(o.lh, 24.0);
    QCOMPARE(o.color, QColor(Qt::blue));
    // Keys absent from the map stay unset rather than taking a value. That matters because lh and
    // ls, once given, override height and letterSpacing.
    QVERIFY(!o.ls && !o.height && !o.letterSpacing);
  }

  void themeFollowsPaletteAndScale() {
    // A copy taken before the settings change; the dark theme needs a fresh call to current().
    const ThemeData light = AppTheme::current();
    QVERIFY(!light.dark);
    QCOMPARE(light.primary, AppPalette::velmora().nautilus);
    QCOMPARE(light.error, QColor("#B00020"));
    QCOMPARE(light.background, QColor(Qt::white));
    QCOMPARE(light.iconSize, 24.0);
    QCOMPARE(light.bodyMedium, 14.0);

    AppColors::setPalette(AppPalette::dark());
    Scale::setFactor(kNarrow);
    // Lengths follow the factor, such as 48 to about 51.3, while zero padding stays zero. The
    // surface comes from the palette's paper, but the dark background is a fixed #121212.
    const ThemeData dark = AppTheme::current();
    QVERIFY(dark.dark);
    QCOMPARE(dark.primary, AppPalette::dark().nautilus);
    QCOMPARE(dark.surface, AppPalette::dark().paper);
    QCOMPARE(dark.error, QColor("#CF6679"));
    QCOMPARE(dark.background, QColor("#121212"));
    QCOMPARE(dark.iconButtonMinSize, 48 * kNarrow);
    QCOMPARE(dark.toolbarHeight, 56 * kNarrow);
    QCOMPARE(dark.displayLarge, 57 * kNarrow);
    QCOMPARE(dark.buttonPaddingV, 0.0);
  }
};

QTEST_GUILESS_MAIN(TestAppText)

}  // namespace tst_app_text

#include "tst_app_text.moc"
