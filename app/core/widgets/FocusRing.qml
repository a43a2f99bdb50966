import QtQuick
import Velmora

// The keyboard focus indicator: a ring in the palette's ink a little outside the control it is
// placed in, shown while that control has the keyboard focus. Outside the edge it stays visible on
// any fill, light or dark, in both themes. It follows the control's corners through
// `controlRadius` (or a `radius` of its own), and `inset` moves it in or out.
Rectangle {
    id: ring
    property Item target: parent
    // The control's own corner radius; the ring follows it at its distance.
    property real controlRadius: 0
    readonly property real gap: 3
    property real inset: -(ring.gap + ring.border.width)

    objectName: "focusRing"
    visible: ring.target !== null && ring.target.activeFocus
    anchors.fill: ring.target
    anchors.margins: ring.inset
    radius: ring.controlRadius > 0 ? ring.controlRadius + ring.gap + ring.border.width : 4
    color: "transparent"
    border.width: 2
    border.color: AppColors.blackPearl
}
