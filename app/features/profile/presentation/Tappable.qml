import QtQuick
import Velmora

// Anything the student taps on these pages: a keyboard stop (Tab, then Enter or Space) with a
// focus ring and an accessible name, pressed by a click anywhere on it.
Item {
    id: tappable
    property string label: ""
    property real radius: 0
    property bool pressable: true
    readonly property bool pressed: mouse.pressed
    signal tap

    // Qt leaves invisible and disabled items out of the Tab chain itself; a stop that stops being
    // pressable while it has the focus stays one until the focus moves on (Qt refuses to drop it).
    activeFocusOnTab: pressable || activeFocus
    Keys.onReturnPressed: if (tappable.pressable) tappable.tap()
    Keys.onEnterPressed: if (tappable.pressable) tappable.tap()
    Keys.onSpacePressed: if (tappable.pressable) tappable.tap()
    Accessible.role: Accessible.Button
    Accessible.name: tappable.label
    Accessible.focusable: pressable
    Accessible.onPressAction: if (tappable.pressable) tappable.tap()

    FocusRing {
        visible: tappable.activeFocus
        controlRadius: tappable.radius
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: tappable.pressable
        cursorShape: Qt.PointingHandCursor
        onClicked: tappable.tap()
    }
}
