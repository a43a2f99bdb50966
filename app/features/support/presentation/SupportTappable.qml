import QtQuick
import Velmora

// Anything tapped in the support screens: a keyboard stop (Tab, then Enter or Space) with a focus
// ring and an accessible name, pressed by a click anywhere on it.
Item {
    id: tappable
    property string label: ""
    property real radius: 0
    signal tap

    activeFocusOnTab: true
    Keys.onReturnPressed: tappable.tap()
    Keys.onEnterPressed: tappable.tap()
    Keys.onSpacePressed: tappable.tap()
    Accessible.role: Accessible.Button
    Accessible.name: tappable.label
    Accessible.focusable: true
    Accessible.onPressAction: tappable.tap()

    Rectangle {
        anchors.fill: parent
        radius: tappable.radius
        color: AppColors.pressedOverlay
        visible: mouse.pressed
    }
    FocusRing {
        visible: tappable.activeFocus
        controlRadius: tappable.radius
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tappable.tap()
    }
}
