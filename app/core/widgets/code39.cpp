#include "app/core/widgets/code39.h"

#include <QHash>

namespace velmora {

namespace {

// The standard's table: nine elements per character, bar first, "w" wide and "n" narrow.
const QHash<QChar, QLatin1StringView>& patterns() {
  static const QHash<QChar, QLatin1StringView> table{
      {'0', QLatin1StringView("nnnwwnwnn")}, {'1', QLatin1StringView("wnnwnnnnw")},
      {'2', QLatin1StringView("nnwwnnnnw")}, {'3', QLatin1StringView("wnwwnnnnn")},
      {'4', QLatin1StringView("nnnwwnnnw")}, {'5', QLatin1StringView("wnnwwnnnn")},
      {'6', QLatin1StringView("nnwwwnnnn")}, {'7', QLatin1StringView("nnnwnnwnw")},
      {'8', QLatin1StringView("wnnwnnwnn")}, {'9', QLatin1StringView("nnwwnnwnn")},
      {'A', QLatin1StringView("wnnnnwnnw")}, {'B', QLatin1StringView("nnwnnwnnw")},
      {'C', QLatin1StringView("wnwnnwnnn")}, {'D', QLatin1StringView("nnnnwwnnw")},
      {'E', QLatin1StringView("wnnnwwnnn")}, {'F', QLatin1StringView("nnwnwwnnn")},
      {'G', QLatin1StringView("nnnnnwwnw")}, {'H', QLatin1StringView("wnnnnwwnn")},
      {'I', QLatin1StringView("nnwnnwwnn")}, {'J', QLatin1StringView("nnnnwwwnn")},
      {'K', QLatin1StringView("wnnnnnnww")}, {'L', QLatin1StringView("nnwnnnnww")},
      {'M', QLatin1StringView("wnwnnnnwn")}, {'N', QLatin1StringView("nnnnwnnww")},
      {'O', QLatin1StringView("wnnnwnnwn")}, {'P', QLatin1StringView("nnwnwnnwn")},
      {'Q', QLatin1StringView("nnnnnnwww")}, {'R', QLatin1StringView("wnnnnnwwn")},
      {'S', QLatin1StringView("nnwnnnwwn")}, {'T', QLatin1StringView("nnnnwnwwn")},
      {'U', QLatin1StringView("wwnnnnnnw")}, {'V', QLatin1StringView("nwwnnnnnw")},
      {'W', QLatin1StringView("wwwnnnnnn")}, {'X', QLatin1StringView("nwnnwnnnw")},
      {'Y', QLatin1StringView("wwnnwnnnn")}, {'Z', QLatin1StringView("nwwnwnnnn")},
      {'-', QLatin1StringView("nwnnnnwnw")}, {'.', QLatin1StringView("wwnnnnwnn")},
      {' ', QLatin1StringView("nwwnnnwnn")}, {'$', QLatin1StringView("nwnwnwnnn")},
      {'/', QLatin1StringView("nwnwnnnwn")}, {'+', QLatin1StringView("nwnnnwnwn")},
      {'%', QLatin1StringView("nnnwnwnwn")}, {'*', QLatin1StringView("nwnnwnwnn")},
  };
  return table;
}

}  // namespace

QString code39Text(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const QChar up = c.toUpper();
    out.append(up != QLatin1Char('*') && patterns().contains(up) ? up : QLatin1Char('-'));
  }
  return out;
}

QList<int> code39Modules(const QString& text) {
  const QString chars = QLatin1Char('*') + code39Text(text) + QLatin1Char('*');
  QList<int> modules;
  modules.reserve(chars.size() * 10);
  for (qsizetype i = 0; i < chars.size(); ++i) {
    if (i > 0) modules.append(2);
    for (const char e : patterns().value(chars[i])) modules.append(e == 'w' ? 6 : 2);
  }
  return modules;
}

}  // namespace velmora
