import QtQuick
import Velmora

// A tap target of the cart screen that the keyboard reaches too: Tab stops on it, Enter, Return
// and Space activate it, and a ring shows while it has the focus. Its content goes inside.
Item {
    id: action
    required property string label
    property real ringRadius: 8 * AppScale.factor
    // A control that fills its bar to the window's edges (the pay action) draws the ring inside
    // its edge, in the ink its fill takes.
    property bool ringInside: false
    property color ringInk: AppColors.blackPearl

    signal tap

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: action.label
    Keys.onReturnPressed: action.tap()
    Keys.onEnterPressed: action.tap()
    Keys.onSpacePressed: action.tap()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: action.tap()
    }
    FocusRing {
        id: ring
        target: action
        radius: action.ringRadius
    }
    Binding {
        when: action.ringInside
        target: ring
        property: "inset"
        value: 6 * AppScale.factor
    }
    Binding {
        when: action.ringInside
        target: ring
        property: "border.color"
        value: action.ringInk
    }
}
