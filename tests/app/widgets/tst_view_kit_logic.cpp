// The view kit's logic: course icons, Code 39, the folding of long text, inks, the app's own pictures
// and the metric badges.
#include "app/core/course/course.h"
#include "app/core/theme/app_colors.h"
#include "app/core/widgets/code39.h"
#include "app/core/widgets/code39_bars.h"
#include "app/core/widgets/course_icon.h"
#include "app/core/widgets/expandable_text_layout.h"
#include "app/core/widgets/metric_badge.h"
#include "app/core/widgets/shipped_pictures.h"
#include "app/core/widgets/view_kit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QTextLayout>
#include <QtTest>

using namespace velmora;

namespace tst_view_kit_logic {

namespace {

const MetricColors kLight{QColor(0x24527A), QColor(0x263A61), QColor(0xD4A72C), QColor(0x9E2A2B), QColor(0xF5F0E6)};
const MetricColors kDark{QColor(0x7BA6D9), QColor(0x3F62A8), QColor(0xD4A72C), QColor(0xE5787A), QColor(0x14213D)};

QImage paintBadge(const Metric& m, int w) {
  QImage img(w, w, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  MetricBadge::paintMetric(&p, m, w, QFont(), 1);
  return img;
}

}  // namespace

class TestViewKitLogic : public QObject {
  Q_OBJECT

 private slots:
  void markupEscapesAndKeepsLineBreaks() {
    QCOMPARE(ViewKit::markup("a<b> & \"c\"\nd"), QString("a&lt;b&gt; &amp; &quot;c&quot;<br>d"));
  }

  void courseIconFallbacks_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("glyph");
    QTest::newRow("own icon") << "abc" << 5 << 5;
    QTest::newRow("abc, no icon") << "abc" << 0 << 58638;
    QTest::newRow("c1, no icon") << "c1" << 0 << 57764;
    QTest::newRow("blank glyph 61239") << "c1" << 61239 << 57764;
    QTest::newRow("negative") << "abc" << -3 << 58638;
    QTest::newRow("empty id") << "" << 0 << 57849;
    // Long ids wrap the hash at 2^31 rather than overflowing.
    QTest::newRow("long id") << QString(200, QChar(0xFFFF)) << 0 << courseIcon(QString(200, QChar(0xFFFF)), 0);
  }

  void courseIconFallbacks() {
    QFETCH(QString, id);
    QFETCH(int, icon);
    QFETCH(int, glyph);
    QCOMPARE(courseIcon(id, icon), glyph);
    QCOMPARE(courseIcon(Course({.id = id, .icon = icon})), glyph);
    const QList<int> fallbacks{57849, 57759, 57576, 57764, 58638};
    if (icon < 1 || icon == 61239) QVERIFY(fallbacks.contains(courseIcon(id, icon)));
  }

  void code39_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("barUnits");
    // Dashes are dropped; the caption spells the whole value, the bars its last six characters.
    QTest::newRow("receipt id") << "ab-123-xyz9"
                                << "AB-123-XYZ9"
                                << "*AB123XYZ9*" << 254;
    QTest::newRow("empty") << ""
                           << ""
                           << "**" << 62;
    QTest::newRow("outside the set") << "a_b"
                                     << "A-B"
                                     << "*A-B*" << 3 * 32 + 32 * 2 - 2;
    QTest::newRow("asterisk and hash") << "x*#"
                                       << "X--"
                                       << "*X--*" << 5 * 32 - 2;
    QTest::newRow("six kept whole") << "12.4 $"
                                    << "12.4 $"
                                    << "*12.4 $*" << 8 * 32 - 2;
  }

  void code39() {
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, barUnits);
    QCOMPARE(code39Text(value), text);
    QCOMPARE(Code39Bars::captionFor(value), caption);
    const QList<int> modules = Code39Bars::modulesFor(value, 6);
    QCOMPARE(std::accumulate(modules.begin(), modules.end(), 0), barUnits);
    QCOMPARE(modules.size() % 10, 9);  // nine elements a character, a gap between two
  }

  void code39ModulesFollowTheStandard() {
    // "*A*": start, A, stop, each nine elements, parted by narrow gaps.
    const QList<int> expected{2, 6, 2, 2, 6, 2, 6, 2, 2, 2, 6, 2, 2, 2, 2, 6, 2, 2, 6, 2, 2, 6, 2, 2, 6, 2, 6, 2, 2};
    QCOMPARE(code39Modules("a"), expected);
    // Every character of the set has exactly three wide elements.
    const QString all = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    for (const QChar c : all) {
      const QList<int> m = code39Modules(QString(c));
      QCOMPARE(std::count(m.begin() + 10, m.begin() + 19, 6), 3);
    }
  }

  void code39BarsPaintTheOuterBarsLonger() {
    Code39Bars bars;
    bars.setValue("1");
    bars.setColor(Qt::black);
    bars.setExtension(20);
    bars.setSize(QSizeF(94, 100));  // 94 units: one pixel a unit
    QImage img(94, 100, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    bars.paint(&p);
    p.end();
    QCOMPARE(img.pixelColor(0, 95), QColor(Qt::black));   // first bar, beside the caption
    QCOMPARE(img.pixelColor(93, 95), QColor(Qt::black));  // last bar
    QCOMPARE(img.pixelColor(8, 50), QColor(Qt::black));   // an inner bar (start's third element)
    QCOMPARE(img.pixelColor(8, 95), QColor(Qt::white));   // which stops above the caption
    QCOMPARE(img.pixelColor(3, 50), QColor(Qt::white));   // a space
  }

  void foldRule_data() {
    QTest::addColumn<QString>("fourthLine");
    QTest::addColumn<bool>("more");  // a fifth line follows
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<QString>("collapsed");
    // The font is monospaced, 20 characters to the line: the middle of a line is after 10.
    QTest::newRow("four lines, last at 40 %") << "abcdefgh" << false << false << "";
    QTest::newRow("four lines, last at 60 %") << "abcdefghijkl" << false << true << "a\nb\nc\nabcdefghij…";
    QTest::newRow("five lines") << "ab" << true << true << "a\nb\nc\nab…";
    QTest::newRow("cut after a comma") << "abcdefgh, xyz" << true << true << "a\nb\nc\nabcdefgh…";
    QTest::newRow("cut after dots and spaces") << "abcdef.. :xyz" << true << true << "a\nb\nc\nabcdef…";
  }

  void foldRule() {
    QFETCH(QString, fourthLine);
    QFETCH(bool, more);
    QFETCH(bool, overflows);
    QFETCH(QString, collapsed);
    const QFont font = mono();
    const qreal width = 20 * QFontMetricsF(font).horizontalAdvance('x');
    const QString text = "a\nb\nc\n" + fourthLine + (more ? "\nfifth line" : "");
    const ExpandableFold fold = expandableFold(text, font, 0, width);
    QCOMPARE(fold.overflows, overflows);
    QCOMPARE(fold.collapsed, collapsed);
    QVERIFY(!expandableFold("a\nb\nc", font, 0, width).overflows);
  }

  void measure() {
    const QFont font = mono();
    const qreal width = 20 * QFontMetricsF(font).horizontalAdvance('x');
    QTextLayout probe("x", font);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(width);
    probe.endLayout();
    const qreal l = line.height() * 1.5;  // a style's proportional line height
    QCOMPARE(expandableMeasure("a\nb", font, 1.5, false, width), 2 * l);
    QCOMPARE(expandableMeasure("a\nb", font, 1.5, true, width), 2 * l);
    const QString longText = "a\nb\nc\nd\ne\nf";
    QCOMPARE(expandableMeasure(longText, font, 1.5, false, width), 4 * l);
    // Expanded: the whole text and " Read less", which fits on the last line here and wraps there.
    QCOMPARE(expandableMeasure(longText, font, 1.5, true, width), 6 * l);
    QCOMPARE(expandableMeasure(longText + "\n" + QString(15, 'x'), font, 1.5, true, width), 8 * l);
  }

  void markupEscapesTheText() {
    ExpandableTextLayout layout;
    layout.setFont(mono());
    layout.setWidth(20 * QFontMetricsF(mono()).horizontalAdvance('x'));
    layout.setLinkText("Read more");
    layout.setText("<b>x</b> & y");
    QCOMPARE(layout.markup(), QString("&lt;b&gt;x&lt;/b&gt; &amp; y"));
    layout.setText("a\nb\nc\nd\ne");
    QVERIFY(layout.overflows());
    QVERIFY(layout.markup().startsWith("a<br>b<br>c<br>d…<a href=\"toggle\">"));
    QVERIFY(layout.markup().contains(" Read more"));
  }

  void foregroundOnBackgrounds_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("ink");  // invalid for none
    const QColor pearl(0x20252B);
    QTest::newRow("none") << QColor() << QColor();
    QTest::newRow("white") << QColor(Qt::white) << pearl;
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("nautilus") << QColor(0x263A61) << QColor(Qt::white);
    QTest::newRow("open book") << QColor(0xF5F0E6) << pearl;
    QTest::newRow("mid grey, luminance below half") << QColor(0xBA, 0xBA, 0xBA) << QColor(Qt::white);
    QTest::newRow("light grey, luminance above half") << QColor(0xBD, 0xBD, 0xBD) << pearl;
  }

  void foregroundOnBackgrounds() {
    QFETCH(QColor, background);
    QFETCH(QColor, ink);
    const QVariant got = ViewKit::foregroundOn(background, QColor(0x20252B));
    QCOMPARE(got.isValid(), ink.isValid());
    if (ink.isValid()) QCOMPARE(got.value<QColor>(), ink);
  }

  // Course art keeps its colours in both palettes, so its top bar's dark ink does too.
  void heroInkIsFixed() {
    for (const AppPalette* p : {&AppPalette::velmora(), &AppPalette::dark()}) {
      AppColors::setPalette(*p);
      const QColor ink = p->isDark ? QColor(0x0B, 0x16, 0x2D) : AppPalette::velmora().blackPearl;
      QCOMPARE(ViewKit::foregroundOn(QColor(0xF0, 0xC8, 0x4B)).value<QColor>(), ink);
      QCOMPARE(ViewKit::foregroundOn(QColor(0x26, 0x3A, 0x61)).value<QColor>(), QColor(Qt::white));
    }
    AppColors::setPalette(AppPalette::velmora());
  }

  // The app's own names reach the resources; nothing else does, whatever the string says.
  void assetNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::newRow("asset") << "assets/images/a.png"
                           << "qrc:/assets/images/a.png";
    QTest::newRow("no climbing out of the assets") << "assets/../secret"
                                                   << "";
    QTest::newRow("resource address") << "qrc:/assets/images/a.png"
                                      << "";
    QTest::newRow("network address") << "https://cdn.example/a.png"
                                     << "";
    QTest::newRow("relative path") << "images/a.png"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
  }

  void assetNames() {
    QFETCH(QString, name);
    QFETCH(QString, url);
    QCOMPARE(ViewKit::assetUrl(name).toString(), url);
  }

  // Shipped pictures through the app's provider: the same pixels as the resource read plainly, in
  // the format the scene graph uploads, whether read ahead or on request; nothing outside the assets.
  void shippedPictures() {
    const QString logo = QStringLiteral("assets/images/splash_logo.png");
    const QImage plain = QImage(QLatin1String(":/") + logo).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QVERIFY(!plain.isNull());

    auto* pictures = new ShippedPictures;
    pictures->prefetch(logo);
    pictures->prefetch(logo);  // once
    QSize size;
    QImage ahead = pictures->requestImage(logo, &size, QSize());
    QCOMPARE(ahead.format(), QImage::Format_RGBA8888_Premultiplied);
    QCOMPARE(size, plain.size());
    QCOMPARE(ahead, plain);

    QCOMPARE(pictures->requestImage(logo, &size, QSize(100, 0)).size(), QSize(100, 100));
    QCOMPARE(size, QSize(100, 100));

    for (const char* path : {"assets/../app/main.cpp", "images/a.png", "assets/images/missing.png", ""}) {
      pictures->prefetch(QString::fromLatin1(path));
      QVERIFY2(pictures->requestImage(QString::fromLatin1(path), &size, QSize()).isNull(), path);
      QVERIFY2(ShippedPictures::read(QString::fromLatin1(path)).isNull(), path);
    }

    QQmlEngine plainEngine;
    QCOMPARE(ShippedPictures::url(&plainEngine, logo), QUrl(QLatin1String("qrc:/") + logo));
    QQmlEngine engine;
    engine.addImageProvider(QString::fromLatin1(ShippedPictures::kProviderId), pictures);
    QCOMPARE(ShippedPictures::url(&engine, logo), QUrl(QLatin1String("image://shipped/") + logo));
    QCOMPARE(ShippedPictures::url(&engine, QStringLiteral("assets/../x.png")), QUrl());
  }

  void metricPresets() {
    const QStringList names{"streak",     "totalTime", "sessions", "timeLeft", "toMaster",
                            "avgSession", "username",  "email",    "semester", "mudras"};
    for (const QString& name : names) {
      const bool same = Metric::preset(name, kLight) == Metric::preset(name, kDark);
      QVERIFY2(same == (name == "mudras"), qPrintable(name));
    }
    QCOMPARE(Metric::preset("streak", kLight).shape, BadgeShape::squircle);
    QCOMPARE(Metric::preset("username", kLight).glyph, BadgeGlyph::at);
    QCOMPARE(Metric::preset("mudras", kDark).fill, QColor(0xE2BC55));
  }

  void badgeGeometry() {
    // Clock: the quarter between 12 and 3 o'clock is open, the others are filled.
    const Metric clock{BadgeShape::circle, BadgeGlyph::clock, QColor(Qt::blue), QColor(Qt::red)};
    const QImage c = paintBadge(clock, 100);
    QCOMPARE(c.pixelColor(60, 40), QColor(Qt::blue));  // upper right: the fill shows through
    QCOMPARE(c.pixelColor(40, 40), QColor(Qt::red));
    QCOMPARE(c.pixelColor(40, 60), QColor(Qt::red));
    QCOMPARE(c.pixelColor(60, 60), QColor(Qt::red));
    // Burst: the first vertex points straight up, so the top middle is filled, the corners not.
    const Metric burst{BadgeShape::burst, BadgeGlyph::target, QColor(Qt::blue), QColor(Qt::red)};
    const QImage b = paintBadge(burst, 100);
    QCOMPARE(b.pixelColor(50, 2), QColor(Qt::blue));
    QCOMPARE(b.pixelColor(2, 2).alpha(), 0);
    // Coin: gold rim whatever the fill.
    const QImage coin = paintBadge(Metric::mudras(kLight), 100);
    QCOMPARE(coin.pixelColor(50, 1), QColor(0xD4A72C));
    // Size 0 paints nothing and does not fail.
    QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
    none.fill(Qt::transparent);
    QPainter p(&none);
    MetricBadge::paintMetric(&p, clock, 0, QFont(), 1);
    p.end();
    QCOMPARE(none.pixelColor(0, 0).alpha(), 0);
  }

 private:
  static QFont mono() {
    QFont f("DejaVu Sans Mono");
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(14);
    return f;
  }
};

QTEST_MAIN(TestViewKitLogic)

}  // namespace tst_view_kit_logic

#include "tst_view_kit_logic.moc"
