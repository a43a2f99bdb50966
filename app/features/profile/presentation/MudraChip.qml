import QtQuick
import Velmora

// One filter chip of the mudra history: filled in the ink while selected.
Item {
    id: chip
    required property string label
    property bool selected: false
    signal tap

    readonly property real s: AppScale.factor
    readonly property var labelStyle: AppText.sans(14, {weight: 500, color: chip.selected ? AppColors.paper : AppColors.blackPearl})

    implicitWidth: caption.implicitWidth + 32 * s
    implicitHeight: 36 * s
    activeFocusOnTab: true
    Keys.onReturnPressed: chip.tap()
    Keys.onEnterPressed: chip.tap()
    Keys.onSpacePressed: chip.tap()
    Accessible.role: Accessible.Button
    Accessible.name: chip.label
    Accessible.checkable: true
    Accessible.checked: chip.selected
    Accessible.onPressAction: chip.tap()

    Rectangle {
        anchors.fill: parent
        radius: 18 * chip.s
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
    FocusRing {
        visible: chip.activeFocus
        controlRadius: 18 * chip.s
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.tap()
    }
}
