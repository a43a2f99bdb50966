import QtQuick
import Velmora

// A 48 × 48 (× scale) icon button of the top bar, and a keyboard stop: reached with Tab, pressed
// with Enter or Space. `label` says what the icon means, for the accessibility tools.
Item {
    id: button
    property int glyph: 0
    property real glyphSize: 24
    property color ink: AppColors.blackPearl
    property string label: ""
    signal tap

    width: 48 * AppScale.factor
    height: 48 * AppScale.factor

    activeFocusOnTab: true
    Keys.onReturnPressed: button.tap()
    Keys.onEnterPressed: button.tap()
    Keys.onSpacePressed: button.tap()
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.onPressAction: button.tap()

    FocusRing {
        inset: 0
        controlRadius: button.width / 2
    }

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
