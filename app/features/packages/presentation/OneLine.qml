import QtQuick
import Velmora

// One line of content, shrunk uniformly to the available width (never enlarged), at the left edge
// and centred vertically. With `lineHeight` it is exactly that tall (scaled), else as tall as the
// content.
Item {
    id: line
    default property alias content: holder.data
    property real lineHeight: 0
    readonly property real contentWidth: holder.childrenRect.width
    readonly property real contentHeight: holder.childrenRect.height
    readonly property real fit: line.contentWidth > line.width && line.contentWidth > 0
                                ? line.width / line.contentWidth : 1

    implicitHeight: line.lineHeight > 0 ? line.lineHeight * AppScale.factor : line.contentHeight
    clip: false

    Item {
        id: holder
        width: line.contentWidth
        height: line.contentHeight
        y: (line.height - height * line.fit) / 2
        transformOrigin: Item.TopLeft
        scale: line.fit
    }
}
