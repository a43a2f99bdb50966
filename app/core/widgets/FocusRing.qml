import QtQuick
import Velmora

// The keyboard focus indicator, shown while its control has the keyboard focus: two lines, the
// palette's ink outside and its paper inside, so one of them stands out (3:1 and more) on any
// fill around it, light or dark, in both themes. It sits a little outside the control's edge, or
// just inside it where a clipping container (a list, a tab bar, the window) would cut it there.
// It follows the control's corners through `controlRadius` (or a `radius` of its own), and
// `inset` moves it in or out.
Rectangle {
    id: ring
    property Item target: parent
    // The control's own corner radius; the ring follows it at its distance.
    property real controlRadius: 0
    readonly property real gap: 3
    property real inset: -(ring.gap + ring.border.width)
    // Whether the ring has room at `inset` (worked out as it shows).
    readonly property bool fits: ring.inset >= 0 || !ring.visible || ViewKit.ringFits(ring.target, -ring.inset)

    objectName: "focusRing"
    visible: ring.target !== null && ring.target.activeFocus
    anchors.fill: ring.target
    anchors.margins: ring.fits ? ring.inset : 0
    radius: ring.controlRadius > 0 ? Math.max(2, ring.controlRadius - ring.anchors.margins) : 4
    color: "transparent"
    border.width: 2
    border.color: AppColors.blackPearl

    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.border.width
        radius: Math.max(0, ring.radius - ring.border.width)
        color: "transparent"
        border.width: 2
        border.color: AppColors.paper
    }
}
