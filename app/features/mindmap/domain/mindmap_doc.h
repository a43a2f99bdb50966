#pragma once

#include "app/core/error/exceptions.h"

#include <QHashFunctions>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace velmora {

// The value words of the mind-map language are the enumerators' names, in declaration order.
enum class MindShape { pill, box, circle, diamond, note };
enum class MindTone { ink, cream, grey, outline, accent };
enum class MindLineStyle { straight, curve, elbow };
enum class MindOrientation { portrait, landscape, auto_ };  // `auto` is a C++ keyword

// What the node detail dialog shows; every field may be absent, all five absent included.
struct MindDetail {
  std::optional<QString> definition;
  std::optional<QString> example;
  std::optional<QString> diagram;  // an http:// or https:// address of a picture
  std::optional<QString> notesId;  // a notes document of the same unit
  std::optional<qint64> page;      // 1 or more, the page of those notes

  bool operator==(const MindDetail&) const = default;
};

// One node: its centre on the canvas and how it looks.
struct MindNode {
  QString id;
  QString label;  // as written, not trimmed; may be empty
  std::optional<MindDetail> detail;
  double x = 0;
  double y = 0;
  MindShape shape = MindShape::pill;
  MindTone tone = MindTone::cream;
  std::optional<double> width;  // both sides are given, or neither
  std::optional<double> height;
  bool fixed = false;  // can't be dragged

  // The box: the given size, else the shape's default for each side.
  QSizeF size() const;

  bool operator==(const MindNode&) const = default;
};

struct MindLink {
  QString from;
  QString to;
  QString label;       // "" means no label
  bool arrow = false;  // an arrowhead at the `to` end
  bool dashed = false;
  MindLineStyle style = MindLineStyle::straight;

  bool operator==(const MindLink&) const = default;
};

// A parsed mind map: a titled canvas of positioned nodes joined by links.
struct MindmapDoc {
  QString title;  // trimmed, never empty
  QString hint;   // "" when there is none
  MindOrientation orientation = MindOrientation::auto_;
  double canvasWidth = 1000;
  double canvasHeight = 700;
  QList<MindNode> nodes;  // source order, 1 to 200
  QList<MindLink> links;  // source order

  // The first node with this id, or null.
  const MindNode* node(const QString& id) const;

  bool operator==(const MindmapDoc&) const = default;
};

size_t qHash(const MindDetail& detail, size_t seed = 0);
size_t qHash(const MindNode& node, size_t seed = 0);
size_t qHash(const MindLink& link, size_t seed = 0);
size_t qHash(const MindmapDoc& doc, size_t seed = 0);

// The first fault of a mind-map source. The messages are shown to the student as they stand and
// exist in English only.
class MindmapSyntaxError : public ThrownError {
 public:
  MindmapSyntaxError(int line, QString message) : line_(line), message_(std::move(message)) {}

  int line() const { return line_; }  // 1-based
  const QString& message() const { return message_; }
  // "line <line>: <message>"
  QString toString() const;
  QString text() const override { return toString(); }

 private:
  int line_;
  QString message_;
};

}  // namespace velmora
