import QtQuick
import Velmora

// A white pill holding its label in ink; a keyboard stop pressed with Enter or Space.
Item {
    id: pill
    required property string label
    // The label's colour; the player hands its ground, which stays dark in every palette.
    property color ink: AppColors.blackPearl
    signal tap

    readonly property real s: AppScale.factor
    readonly property var captionStyle: AppText.sans(14, {weight: 600, color: pill.ink})

    implicitWidth: caption.implicitWidth + 40 * s
    implicitHeight: caption.implicitHeight + 20 * s
    width: implicitWidth
    height: implicitHeight

    activeFocusOnTab: true
    Keys.onReturnPressed: pill.tap()
    Keys.onEnterPressed: pill.tap()
    Keys.onSpacePressed: pill.tap()
    Accessible.role: Accessible.Button
    Accessible.name: pill.label
    Accessible.focusable: true
    Accessible.onPressAction: pill.tap()

    FocusRing {
        controlRadius: pill.height / 2
        border.color: "white"
    }
    Rectangle {
        anchors.fill: parent
        radius: Math.min(40 * pill.s, height / 2)
        color: "white"
    }
    Text {
        id: caption
        objectName: "caption"
        anchors.centerIn: parent
        text: pill.label
        textFormat: Text.PlainText
        font: pill.captionStyle.font
        color: pill.captionStyle.color
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: pill.tap()
    }
}
