import QtQuick
import QtQuick.Shapes

// Rounds the corners of what lies under it by covering them in the background colour.
Shape {
    id: mask
    property real radius: 16
    property color color: "white"

    ShapePath {
        strokeWidth: -1
        fillColor: mask.color
        startX: 0
        startY: 0
        PathLine { x: mask.radius; y: 0 }
        PathArc { x: 0; y: mask.radius; radiusX: mask.radius; radiusY: mask.radius; direction: PathArc.Counterclockwise }
        PathLine { x: 0; y: 0 }
    }
    ShapePath {
        strokeWidth: -1
        fillColor: mask.color
        startX: mask.width
        startY: 0
        PathLine { x: mask.width; y: mask.radius }
        PathArc { x: mask.width - mask.radius; y: 0; radiusX: mask.radius; radiusY: mask.radius; direction: PathArc.Counterclockwise }
        PathLine { x: mask.width; y: 0 }
    }
    ShapePath {
        strokeWidth: -1
        fillColor: mask.color
        startX: mask.width
        startY: mask.height
        PathLine { x: mask.width - mask.radius; y: mask.height }
        PathArc { x: mask.width; y: mask.height - mask.radius; radiusX: mask.radius; radiusY: mask.radius; direction: PathArc.Counterclockwise }
        PathLine { x: mask.width; y: mask.height }
    }
    ShapePath {
        strokeWidth: -1
        fillColor: mask.color
        startX: 0
        startY: mask.height
        PathLine { x: 0; y: mask.height - mask.radius }
        PathArc { x: mask.radius; y: mask.height; radiusX: mask.radius; radiusY: mask.radius; direction: PathArc.Counterclockwise }
        PathLine { x: 0; y: mask.height }
    }
}
