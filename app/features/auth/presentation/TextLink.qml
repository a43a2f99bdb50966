import QtQuick
import Velmora

// An underlined text link in a line of text: a tap, or Enter or Space while it has the keyboard
// focus, emits `tap`.
Item {
    id: link
    required property string label
    required property var textStyle
    signal tap

    implicitWidth: caption.implicitWidth
    implicitHeight: caption.implicitHeight
    activeFocusOnTab: true
    Keys.onReturnPressed: link.tap()
    Keys.onEnterPressed: link.tap()
    Keys.onSpacePressed: link.tap()
    Accessible.role: Accessible.Link
    Accessible.name: link.label
    Accessible.focusable: true
    Accessible.onPressAction: link.tap()

    FocusRing {}

    Text {
        id: caption
        text: link.label
        textFormat: Text.PlainText
        font.family: link.textStyle.font.family
        font.pixelSize: link.textStyle.font.pixelSize
        font.weight: link.textStyle.font.weight
        font.underline: true
        color: link.textStyle.color
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.tap()
    }
}
