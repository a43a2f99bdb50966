import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A white icon button of the lesson player: a keyboard stop named by `label`, pressed with Enter
// or Space, with an optional tooltip on hover and focus.
Item {
    id: button
    property int glyph: 0
    property real glyphSize: 24
    property string label: ""
    property string tip: ""
    signal tap

    width: Math.max(48 * AppScale.factor, glyphSize + 16 * AppScale.factor)
    height: width
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.onPressAction: button.tap()
    Keys.onReturnPressed: button.tap()
    Keys.onEnterPressed: button.tap()
    Keys.onSpacePressed: button.tap()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: ViewKit.withAlpha("white", 0.16)
        visible: mouse.pressed
    }
    Text {
        anchors.centerIn: parent
        text: ViewKit.glyph(button.glyph)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(button.glyphSize))
        color: "white"
    }
    FocusRing {
        inset: 2 * AppScale.factor
        radius: width / 2
        border.color: "white"
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }

    ToolTip.visible: button.tip !== "" && (mouse.containsMouse || button.activeFocus)
    ToolTip.text: button.tip
}
