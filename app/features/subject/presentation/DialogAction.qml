import QtQuick
import Velmora

// A text button of a dialog's action row.
Item {
    id: action
    required property string label
    required property var style

    signal tap

    implicitWidth: caption.implicitWidth + 24 * AppScale.factor
    implicitHeight: 40 * AppScale.factor
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: action.label
    Keys.onReturnPressed: action.tap()
    Keys.onSpacePressed: action.tap()

    Rectangle {
        anchors.fill: parent
        radius: 8 * AppScale.factor
        color: AppColors.pressedOverlay
        visible: mouse.pressed
    }
    Text {
        id: caption
        anchors.centerIn: parent
        text: action.label
        textFormat: Text.PlainText
        font: action.style.font
        color: action.style.color
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: action.tap()
    }
    FocusRing {
        controlRadius: 8 * AppScale.factor
    }
}
