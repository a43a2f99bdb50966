#pragma once

#include <QString>
#include <QUrl>

namespace velmora {

// Whether a picture named by server or website text may be fetched: the one place that decides
// it for rich text: the app's one address rule (`AddressRule::current`).
bool mayFetchPicture(const QUrl& address);

// Server HTML rebuilt from an allow-list, for showing as rich text. The markup is tokenized (as a
// browser would: malformed tags, any case, entities in attribute values), and only `p`, `br`,
// `b`, `strong`, `i`, `em`, `u`, `ul`, `ol`, `li`, `sub`, `sup`, `table`, `thead`, `tbody`, `tr`,
// `th`, `td` and `img` are kept, without attributes, except an image's `src` (only an address
// `mayFetchPicture` accepts; an image without one is dropped), `width` and `height` (whole
// numbers). Every other tag is dropped with its attributes and keeps its text; the contents of
// `script`, `style`, `head`, `title`, `textarea` and the like are dropped whole. Text is written
// back escaped, so nothing in it can become a tag.
QString cleanRichText(const QString& html);

}  // namespace velmora
