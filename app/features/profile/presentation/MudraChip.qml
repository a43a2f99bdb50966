import QtQuick
import Velmora

// One filter chip of the mudra history: filled in the ink while selected.
Tappable {
    id: chip
    property bool selected: false

    readonly property real s: AppScale.factor
    readonly property var labelStyle: AppText.sans(14, {weight: 500, color: chip.selected ? AppColors.paper : AppColors.blackPearl})

    implicitWidth: caption.implicitWidth + 32 * s
    implicitHeight: 36 * s
    radius: 18 * s
    Accessible.checkable: true
    Accessible.checked: chip.selected

    Rectangle {
        anchors.fill: parent
        radius: chip.radius
        color: chip.selected ? AppColors.blackPearl : AppColors.paper
        border.width: 1
        border.color: AppColors.blackPearl
    }
    Text {
        id: caption
        anchors.centerIn: parent
        text: chip.label
        textFormat: Text.PlainText
        font: chip.labelStyle.font
        color: chip.labelStyle.color
    }
}
