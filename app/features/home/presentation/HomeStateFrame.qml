import QtQuick
import Velmora

// The scrolling frame of the empty and failure states: its content centred across, inset 24 at
// the sides, 56 above and 48 below; it bounces at its ends.
Flickable {
    id: frame
    FocusScroll.enabled: true
    default property alias content: column.data

    readonly property real s: AppScale.factor

    contentWidth: width
    contentHeight: column.implicitHeight + 104 * s
    boundsBehavior: Flickable.DragAndOvershootBounds
    clip: true

    Column {
        id: column
        x: 24 * frame.s
        y: 56 * frame.s
        width: frame.width - 48 * frame.s
    }
}
