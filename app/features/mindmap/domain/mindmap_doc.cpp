#include "app/features/mindmap/domain/mindmap_doc.h"

namespace velmora {

namespace {

QSizeF defaultSize(MindShape shape) {
  switch (shape) {
    case MindShape::pill:
    case MindShape::box:
      return {160, 56};
    case MindShape::circle:
      return {96, 96};
    case MindShape::diamond:
      return {150, 90};
    case MindShape::note:
      return {180, 64};
  }
  return {160, 56};
}

template <class T>
size_t hashOptional(const std::optional<T>& value, size_t seed) {
  return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

template <class E>
int code(E value) {
  return static_cast<int>(value);
}

}  // namespace

QSizeF MindNode::size() const {
  const QSizeF fallback = defaultSize(shape);
  return {width.value_or(fallback.width()), height.value_or(fallback.height())};
}

const MindNode* MindmapDoc::node(const QString& id) const {
  for (const MindNode& n : nodes)
    if (n.id == id) return &n;
  return nullptr;
}

size_t qHash(const MindDetail& d, size_t seed) {
  seed = hashOptional(d.definition, seed);
  seed = hashOptional(d.example, seed);
  seed = hashOptional(d.diagram, seed);
  seed = hashOptional(d.notesId, seed);
  return hashOptional(d.page, seed);
}

size_t qHash(const MindNode& n, size_t seed) {
  seed = qHashMulti(seed, n.id, n.label, n.x, n.y, code(n.shape), code(n.tone));
  seed = hashOptional(n.width, seed);
  seed = hashOptional(n.height, seed);
  seed = qHashMulti(seed, n.fixed);
  return hashOptional(n.detail, seed);
}

size_t qHash(const MindLink& l, size_t seed) {
  return qHashMulti(seed, l.from, l.to, l.arrow, l.label, code(l.style), l.dashed);
}

size_t qHash(const MindmapDoc& d, size_t seed) {
  seed = qHashMulti(seed, d.title, code(d.orientation), d.canvasWidth, d.canvasHeight, d.hint);
  return qHashMulti(seed, qHashRange(d.nodes.begin(), d.nodes.end()), qHashRange(d.links.begin(), d.links.end()));
}

QString MindmapSyntaxError::toString() const {
  return QStringLiteral("line ") + QString::number(line_) + QStringLiteral(": ") + message_;
}

}  // namespace velmora
