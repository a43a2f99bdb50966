import QtQuick
import Velmora

// An action icon of the left-aligned top bar: 20.9 high (unscaled), tappable over the full
// height of the bar's content area across the icon's width. `label` says what the icon means;
// Enter or Space acts like a tap while it has the keyboard focus.
Item {
    id: action
    property int glyph: 0
    property color ink: AppColors.blackPearl
    property string label: ""
    signal tap

    width: icon.implicitWidth

    activeFocusOnTab: true
    Keys.onReturnPressed: action.tap()
    Keys.onEnterPressed: action.tap()
    Keys.onSpacePressed: action.tap()
    Accessible.role: Accessible.Button
    Accessible.name: action.label
    Accessible.focusable: true
    Accessible.onPressAction: action.tap()

    // Around the icon, not the whole height it answers to.
    Item {
        anchors.centerIn: parent
        width: icon.implicitWidth + 8
        height: 20.9 + 8
        FocusRing {
            visible: action.activeFocus
        }
    }

    Text {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        height: 20.9
        verticalAlignment: Text.AlignVCenter
        text: ViewKit.glyph(action.glyph)
        font.family: "Lucide"
        font.pixelSize: 21
        color: action.ink
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: action.tap()
    }
}
