#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

namespace velmora {

// What a bookmark points at. Each kind has the name the server stores it under.
class BookmarkKind {
 public:
  enum Value { notes, importantQuestion, flashcard, mindmapNode, video };

  constexpr BookmarkKind(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }     // NOLINT(google-explicit-constructor)

  // The name on the wire: "notes", "important_question", "flashcard", "mindmap_node", "video".
  QString kind() const;

  // The kind whose wire name is `wire`, or none.
  static std::optional<BookmarkKind> of(const QString& wire);

  static constexpr std::array<Value, 5> values{notes, importantQuestion, flashcard, mindmapNode, video};

 private:
  Value value_;
};

// One saved place in a unit's material. Two bookmarks are the same place when their kind,
// resource and marker agree; the other fields only describe it.
struct Bookmark {
  BookmarkKind kind = BookmarkKind::notes;
  QString courseId;
  QString unitId;
  QString resourceId;  // the note, question, card, mind map or video
  QString marker;      // the place inside it (page, node, second); "" when none
  QString title;
  QString subtitle;
  bool operator==(const Bookmark&) const = default;
};

}  // namespace velmora

// Tests carry bookmarks in data rows and signal arguments.
Q_DECLARE_METATYPE(velmora::Bookmark)
