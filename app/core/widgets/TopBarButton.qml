import QtQuick
import Velmora

// A 48 × 48 (× scale) icon button of the top bar. With a `label` it is also a keyboard stop:
// reached with Tab, pressed with Enter or Space, named by its label.
Item {
    id: button
    property int glyph: 0
    property real glyphSize: 24
    property color ink: AppColors.blackPearl
    property string label: ""
    signal tap

    width: 48 * AppScale.factor
    height: 48 * AppScale.factor
    activeFocusOnTab: button.label !== ""
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Keys.onReturnPressed: button.tap()
    Keys.onEnterPressed: button.tap()
    Keys.onSpacePressed: button.tap()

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
    FocusRing {
        radius: width / 2
        inset: 2 * AppScale.factor
        border.color: button.ink
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
