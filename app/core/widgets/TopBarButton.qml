import QtQuick
import Velmora

// A 48 × 48 (× scale) icon button of the top bar.
Item {
    id: button
    property int glyph: 0
    property real glyphSize: 24
    property color ink: AppColors.blackPearl
    signal tap

    width: 48 * AppScale.factor
    height: 48 * AppScale.factor

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: AppColors.pressedOverlay
        visible: mouse.pressed
    }
    Text {
        anchors.centerIn: parent
        text: ViewKit.glyph(button.glyph)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(button.glyphSize))
        color: button.ink
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
