import QtQuick
import Velmora

// An action icon of the left-aligned top bar: 20.9 high (unscaled), tappable over the full
// height of the bar's content area across the icon's width.
Item {
    id: action
    property int glyph: 0
    property color ink: AppColors.blackPearl
    signal tap

    width: icon.implicitWidth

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
