import QtQuick
import Velmora

// The ring drawn around a control while it has the keyboard focus.
Rectangle {
    id: ring
    required property bool shown
    property real inset: 3

    anchors.fill: parent
    anchors.margins: -ring.inset
    visible: ring.shown
    color: "transparent"
    radius: 8 * AppScale.factor
    border.width: 2
    border.color: AppColors.threeAmInShibuya
}
