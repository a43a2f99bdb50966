import QtQuick
import Velmora

// The keyboard focus indicator, shown while its control has the keyboard focus: two lines, the
// palette's ink outside and its paper inside, so one of them stands out (3:1 and more) on any
// fill around it, light or dark, in both themes. It sits a little outside the control's edge; on a
// side where a clipping container (a list, a tab bar, the window) leaves less room, it comes in as
// far as it must there, and only there.
// It follows the control's corners through `controlRadius` (or a `radius` of its own), and
// `inset` moves it in or out.
Rectangle {
    id: ring
    property Item target: parent
    // The control's own corner radius; the ring follows it at its distance.
    property real controlRadius: 0
    readonly property real gap: 3
    // Outside the control: the gap clear, then the paper line, then the ink, so neither line
    // lies on the control's edge or on a text flush with it.
    property real inset: -(ring.gap + 2 * ring.border.width)
    // How far out the ring may stand on each side, up to its place (worked out as it shows): what
    // the clipping containers and the window leave there, as (left, top, right, bottom).
    readonly property rect room: ring.inset >= 0 || !ring.visible ? Qt.rect(0, 0, 0, 0) : ViewKit.ringRoom(ring.target, -ring.inset)
    // Whether the ring has room all round at `inset`.
    readonly property bool fits: ring.inset >= 0 || !ring.visible || Math.min(ring.room.x, ring.room.y, ring.room.width, ring.room.height) >= -ring.inset
    readonly property real nearest: ring.inset >= 0 ? -ring.inset : Math.min(ring.room.x, ring.room.y, ring.room.width, ring.room.height)

    objectName: "focusRing"
    visible: ring.target !== null && ring.target.activeFocus
    anchors.fill: ring.target
    // Outside the control wherever there is room, so the ring covers its content only on a side a
    // container cuts at its edge (where the control keeps its content clear of the ring).
    anchors.leftMargin: ring.inset >= 0 ? ring.inset : -ring.room.x
    anchors.topMargin: ring.inset >= 0 ? ring.inset : -ring.room.y
    anchors.rightMargin: ring.inset >= 0 ? ring.inset : -ring.room.width
    anchors.bottomMargin: ring.inset >= 0 ? ring.inset : -ring.room.height
    radius: ring.controlRadius > 0 ? Math.max(2, ring.controlRadius + ring.nearest) : 4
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
