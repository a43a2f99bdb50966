import QtQuick
import QtQuick.Controls.Basic
import Velmora

// An icon button of the notes viewer's bar and contents panel: a keyboard stop named by `label`,
// pressed with Enter or Space, with an optional tooltip on hover and focus.
Item {
    id: button
    property int glyph: 0
    property real glyphSize: 22
    property color ink: AppColors.blackPearl
    property string label: ""
    property string tip: ""
    signal tap

    width: 44 * AppScale.factor
    height: 44 * AppScale.factor
    activeFocusOnTab: true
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
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }

    ToolTip.visible: button.tip !== "" && (mouse.containsMouse || button.activeFocus)
    ToolTip.text: button.tip
}
