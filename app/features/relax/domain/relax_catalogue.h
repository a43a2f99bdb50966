#pragma once

#include "app/features/relax/domain/study_item.h"

#include <QList>
#include <QString>

namespace velmora {

// The seven built-in relax cards, in their fixed order, titles and subtitles in the current
// language; the duration labels are the same in every language.
QList<StudyItem> builtInRelax();

// The relax cards the dashboard shows for the server's list: the built-in catalogue when the
// server sent none; otherwise the server's cards in order, where a card without a slug takes the
// slug of the first built-in card whose title matches its own, ignoring case only.
QList<StudyItem> relaxItemsFor(const QList<StudyItem>& items);

// Whether a slug may name one of the app's own pictures (lower-case letters, digits and "_"
// only): a server slug never reaches a file name otherwise.
bool isRelaxAssetSlug(const QString& slug);

// The app's own picture for a relax card's slug ("assets/images/relax_<slug>.png"), or "" when
// the slug may not name one.
QString relaxPictureAsset(const QString& slug);

}  // namespace velmora
