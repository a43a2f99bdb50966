#pragma once

#include <QString>
#include <QUrl>

namespace velmora {

// Whether a picture named by server or website text may be fetched: the one place that decides
// it for rich text: the app's one address rule (`AddressRule::current`).
bool mayFetchPicture(const QUrl& address);

// The deepest the elements of rich text nest: each table inside another doubles the cost of laying
// it out, and real texts nest far less deep.
inline constexpr int kRichTextMaxDepth = 9;
// The most characters rich text keeps without a place where a line may break.
inline constexpr int kRichTextLongestRun = 64;

// Server HTML rebuilt from an allow-list, for showing as rich text. The markup is tokenized (as a
// browser would: malformed tags, any case, entities in attribute values), and only `p`, `br`,
// `b`, `strong`, `i`, `em`, `u`, `ul`, `ol`, `li`, `sub`, `sup`, `table`, `thead`, `tbody`, `tr`,
// `th`, `td` and `img` are kept, without attributes, except an image's `src` (only an address
// `mayFetchPicture` accepts; an image without one is dropped), `width` and `height` (whole
// numbers). Every other tag is dropped with its attributes and keeps its text; the contents of
// `script`, `style`, `head`, `title`, `textarea` and the like are dropped whole. Text is written
// back escaped, so nothing in it can become a tag.
// What it writes is small and cheap to lay out: only the first `kShownTextLimit` characters of the
// HTML are read (as other long server texts are shown, ended with "…" when cut); the elements are
// balanced (as a browser closes them) and nest at most `kRichTextMaxDepth` deep, deeper ones
// flattened to their text; and past `kRichTextLongestRun` characters without a break, every other
// character of the run gets a zero-width space before it, so a word longer than the line breaks
// almost anywhere at a linear cost.
QString cleanRichText(const QString& html);

}  // namespace velmora
