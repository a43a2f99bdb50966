import QtQuick
import Velmora

// The ring around a control while it holds the keyboard focus. Put it inside the control; it
// follows the control's shape through `radius`.
Rectangle {
    id: ring
    objectName: "focusRing"
    property Item target: parent
    property real inset: -2 * AppScale.factor

    anchors.fill: target
    anchors.margins: inset
    color: "transparent"
    border.width: 2 * AppScale.factor
    border.color: AppColors.nautilus
    visible: ring.target !== null && ring.target.activeFocus
}
