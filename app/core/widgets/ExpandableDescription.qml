import QtQuick
import Velmora

// An ExpandableText as wide as its space that keeps its own folded state (collapsed at first).
ExpandableText {
    id: description
    expanded: false
    onToggle: description.expanded = !description.expanded
}
