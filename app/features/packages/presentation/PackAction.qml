import QtQuick
import Velmora

// A tap target of the purchase screens that the keyboard reaches too: Tab stops on it, Enter,
// Return and Space activate it, a ring shows while it has the focus, and it is announced as a
// button with its state. Disabled, it ignores taps and keys.
Item {
    id: action
    required property string label
    property bool checkable: false
    property bool checked: false
    property real ringRadius: 14 * AppScale.factor

    signal tap

    function activate() {
        if (action.enabled)
            action.tap();
    }

    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: action.label
    Accessible.checkable: action.checkable
    Accessible.checked: action.checked
    Accessible.onPressAction: action.activate()
    Keys.onReturnPressed: action.activate()
    Keys.onEnterPressed: action.activate()
    Keys.onSpacePressed: action.activate()

    MouseArea {
        anchors.fill: parent
        enabled: action.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: action.activate()
    }
    FocusRing {
        target: action
        radius: action.ringRadius
    }
}
