// The shipped fonts load, and the icon font has the glyphs the views address by code point.
#include "app/core/theme/app_fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <QtTest>

using namespace velmora;

// Registers the app's fonts and checks the family names returned, then looks up icon code points
// in the icon font itself. Each test registers the fonts first, so either can run alone.
class TestAppFonts : public QObject {
  Q_OBJECT

 private slots:
  void everyFamilyLoads() {
    const QStringList families = AppFonts::registerAll();
    for (const char* f :
         {"Funnel Sans", "Funnel Display", "Outfit", "lucide", "Noto Sans Devanagari", "Noto Sans Telugu"})
      QVERIFY2(families.contains(QString::fromLatin1(f), Qt::CaseInsensitive), f);
    QCOMPARE(AppFonts::registerAll(), families);
    QCOMPARE(QFont::substitute("Ambit").toLower(), QString("outfit"));
  }

  void iconFontHasThePinnedCodePoints() {
    AppFonts::registerAll();
    // Opens the file directly: a raw font has no fallback, so another font can't stand in for a
    // missing glyph.
    QRawFont icons(QStringLiteral(":/assets/fonts/Lucide.ttf"), 24);
    QVERIFY(icons.isValid());
    for (uint cp : {57417u, 57610u, 57611u, 57672u, 57452u, 57892u, 57681u, 58466u})
      QVERIFY2(icons.supportsCharacter(cp), qPrintable(QString::number(cp)));
  }
};

QTEST_MAIN(TestAppFonts)
#include "tst_app_fonts.moc"
