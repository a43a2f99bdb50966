#include "app/core/theme/app_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace velmora {

QStringList AppFonts::registerAll() {
  static const QStringList families = [] {
    QStringList loaded;
    const QDir dir(QStringLiteral(":/assets/fonts"));
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
      const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
      for (const QString& family : QFontDatabase::applicationFontFamilies(id))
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
