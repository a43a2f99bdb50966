#pragma once

#include <QString>

#include <optional>

namespace velmora {

// What the unit resources page opens once the unit has loaded: a notes document at a page, a video
// at a second, an important question, the flash-card deck, a mind map (at a node) or the quiz.
// It travels in the resources route's `open` query value as "kind:id:extra".
//
// It lives with the bookmarks because the favourites page writes it; the unit resources page,
// which uses the bookmarks feature, reads it from here too.
struct ResourceTarget {
  QString kind;   // "notes", "video", "important_question", "flashcard", "flashcards", "mindmap",
                  // "mindmap_node", "quiz"; anything else opens nothing
  QString id;     // the note, video, question, card or mind map; "" when none
  QString extra;  // the page, the second or the node; "" when none

  // "kind:id:extra", both colons always written.
  QString text() const;

  // The target written in `text`: the first piece before a colon is the kind, the second the id,
  // and everything after the second colon the extra (which may hold colons; an id may not).
  // No text or an empty one gives no target.
  static std::optional<ResourceTarget> parse(const std::optional<QString>& text);

  // The named values of `route`: `{.tab = ..., .open = ...}`.
  struct Query;
  // The location of the unit resources page: "/subject/resources/<course>/<unit>", then `tab` and
  // `open` (in that order, each only when given) as form-encoded query values. Each id is one
  // percent-encoded path segment; an empty id, "." or ".." throws `ArgumentError`.
  static QString route(const QString& courseId, const QString& unitId, const Query& query);
  static QString route(const QString& courseId, const QString& unitId);
};

struct ResourceTarget::Query {
  std::optional<QString> tab;
  std::optional<ResourceTarget> open;
};

}  // namespace velmora
