/*
 * Supplies the relax cards and the picture files they may use. A server list passes through
 * relaxItemsFor, which keeps its order and fills in only missing slugs, by looking titles up in
 * the built-in cards; an empty list is replaced by those cards. A picture path is built only from
 * a slug that passes the character check.
 */
#include "app/features/relax/domain/relax_catalogue.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

QList<StudyItem> builtInRelax() {
  return {
      {AppStrings::mindfulMeditation(),
       AppStrings::coolDown(),
       QStringLiteral("1 min"),
       {},
       QStringLiteral("mindful_meditation")},
      {AppStrings::bustTheBug(),
       AppStrings::concentration(),
       QStringLiteral("15 sec"),
       {},
       QStringLiteral("bust_the_bug")},
      {AppStrings::boxBreathing(),
       AppStrings::calmYourNerves(),
       QStringLiteral("2 min"),
       {},
       QStringLiteral("box_breathing")},
      {AppStrings::n54321Grounding(),
       AppStrings::beatThePanic(),
       QStringLiteral("3 min"),
       {},
       QStringLiteral("grounding")},
      {AppStrings::worryDump(), AppStrings::letItOut(), QStringLiteral("3 min"), {}, QStringLiteral("worry_dump")},
      {AppStrings::threeGoodThings(),
       AppStrings::liftYourMood(),
       QStringLiteral("2 min"),
       {},
       QStringLiteral("three_good_things")},
      {AppStrings::ownYourStrengths(),
       AppStrings::buildConfidence(),
       QStringLiteral("2 min"),
       {},
       QStringLiteral("confidence_boost")},
  };
}

QList<StudyItem> relaxItemsFor(const QList<StudyItem>& items) {
  if (items.isEmpty()) return builtInRelax();
  const QList<StudyItem> builtIn = builtInRelax();
  QList<StudyItem> shown;
  shown.reserve(items.size());
  for (const StudyItem& item : items) {
    StudyItem card = item;
    // A slug the server sent is kept, even one no built-in card has. Built-in titles are in the
    // current language, so a title that matches none of them leaves the slug empty.
    if (card.slug.isEmpty()) {
      const QString title = item.title.toLower();
      for (const StudyItem& known : builtIn)
        if (known.title.toLower() == title) {
          card.slug = known.slug;
          break;
        }
    }
    shown.append(std::move(card));
  }
  return shown;
}

bool isRelaxAssetSlug(const QString& slug) {
  if (slug.isEmpty()) return false;
  // Plain ASCII ranges, unlike QChar::isLetter, also refuse accented letters; "Box" and "../box"
  // both fail, so no path separator or dot gets into a file name.
  for (const QChar c : slug)
    if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_')) return false;
  return true;
}

QString relaxPictureAsset(const QString& slug) {
  return isRelaxAssetSlug(slug) ? QStringLiteral("assets/images/relax_") + slug + QStringLiteral(".png") : QString();
}

}  // namespace velmora
