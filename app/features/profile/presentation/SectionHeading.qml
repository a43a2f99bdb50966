import QtQuick
import Velmora

// A heading of the profile list: one line, 24 from the sides, an optional control at its end.
Item {
    id: heading
    required property string text
    property real above: 28
    property Component control: null

    readonly property real s: AppScale.factor
    readonly property var st: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})

    implicitHeight: above * s + line.implicitHeight + 12 * s

    Text {
        id: line
        x: 24 * heading.s
        y: heading.above * heading.s
        width: parent.width - 48 * heading.s - (end.item ? end.item.width : 0)
        text: heading.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: heading.st.font
        color: heading.st.color
    }
    Loader {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: 24 * heading.s
        anchors.verticalCenter: line.verticalCenter
        sourceComponent: heading.control
    }
}
