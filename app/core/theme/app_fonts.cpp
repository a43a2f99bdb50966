#include "app/core/theme/app_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace velmora {

namespace {
const QString kShippedFontsDir = QStringLiteral(":/assets/fonts");
const QString kSplashFontFile = QStringLiteral("FunnelSans_700Bold.ttf");

// The families of one shipped font file, registered once however often it is asked for.
QStringList registerFontFile(const QString& file) {
  static QHash<QString, QStringList> registered;
  const auto found = registered.constFind(file);
  if (found != registered.constEnd()) return *found;
  const int id = QFontDatabase::addApplicationFont(QDir(kShippedFontsDir).filePath(file));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  registered.insert(file, families);
  return families;
}
}  // namespace

void AppFonts::registerSplashFace() { registerFontFile(kSplashFontFile); }

QStringList AppFonts::registerAll() {
  static const QStringList families = [] {
    QStringList loaded;
    const QDir dir(kShippedFontsDir);
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
      for (const QString& family : registerFontFile(file))
        if (!loaded.contains(family)) loaded << family;
    }
    // The wordmark face is a commercial font; Outfit stands in for it under its name.
    QFont::insertSubstitution(QStringLiteral("Ambit"), QStringLiteral("Outfit"));
    // Devanagari and Telugu texts fall back to the Noto faces that ship with the app.
    const QStringList scripts = {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Sans Telugu")};
    for (const char* family : {"Funnel Sans", "Funnel Display", "Outfit"})
      QFont::insertSubstitutions(QString::fromLatin1(family), scripts);
    return loaded;
  }();
  return families;
}

}  // namespace velmora
