import QtQuick
import Velmora

// The keyboard focus indicator: a ring in the palette's ink a little outside the control it is
// placed in, shown while that control has the keyboard focus. Outside the edge it stays visible on
// any fill, light or dark, in both themes.
Rectangle {
    id: ring
    // The control's own corner radius; the ring follows it at its distance.
    property real controlRadius: 0
    readonly property real gap: 3

    objectName: "focusRing"
    visible: ring.parent !== null && ring.parent.activeFocus
    anchors.fill: parent
    anchors.margins: -(ring.gap + ring.border.width)
    radius: ring.controlRadius > 0 ? ring.controlRadius + ring.gap + ring.border.width : 4
    color: "transparent"
    border.width: 2
    border.color: AppColors.blackPearl
}
