import QtQuick
import Velmora

// An action icon of the left-aligned top bar: 20.9 high (unscaled), tappable over the full
// height of the bar's content area across the icon's width. With a `label` it is also a keyboard
// stop: reached with Tab, pressed with Enter or Space, named by its label.
Item {
    id: action
    property int glyph: 0
    property color ink: AppColors.blackPearl
    property string label: ""
    signal tap

    width: icon.implicitWidth
    activeFocusOnTab: action.label !== ""
    Accessible.role: Accessible.Button
    Accessible.name: action.label
    Keys.onReturnPressed: action.tap()
    Keys.onEnterPressed: action.tap()
    Keys.onSpacePressed: action.tap()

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
    FocusRing {
        target: icon
        radius: 4 * AppScale.factor
        inset: -4 * AppScale.factor
        border.color: action.ink
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: action.tap()
    }
}
