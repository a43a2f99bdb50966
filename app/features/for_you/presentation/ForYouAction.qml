import QtQuick
import Velmora

// A tap target of the For you and plan screens that the keyboard reaches too: Tab stops on it,
// Enter, Return and Space activate it, and a ring shows while it has the focus.
Item {
    id: action
    required property string label
    property real ringRadius: 8 * AppScale.factor

    signal tap

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: action.label
    Accessible.focusable: true
    Accessible.onPressAction: action.tap()
    Keys.onReturnPressed: action.tap()
    Keys.onEnterPressed: action.tap()
    Keys.onSpacePressed: action.tap()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: action.tap()
    }
    FocusRing {
        target: action
        radius: action.ringRadius
    }
}
