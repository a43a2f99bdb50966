import QtQuick
import Velmora

// The keyboard focus mark of a control: an ink outline just outside its owner's edge, shown while
// the owner has active focus. It fills its parent, so the parent is the owner.
Rectangle {
    property bool shown: false
    property real cornerRadius: 0

    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius > 0 ? cornerRadius + 3 : 0
    color: "transparent"
    border.width: 2
    border.color: AppColors.blackPearl
    visible: shown
}
