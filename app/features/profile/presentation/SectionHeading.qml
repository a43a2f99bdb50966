import QtQuick
import Velmora

// A heading of the profile list: one line, 24 from the sides, an optional control at its end.
Item {
    id: heading
    required property string text
    property real above: 28
    // A control at the end of the line.
    default property alias control: end.data

    readonly property real s: AppScale.factor
    readonly property var st: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})

    implicitHeight: above * s + line.implicitHeight + 12 * s

    AppLabel {
        id: line
        heading: true
        x: 24 * heading.s
        y: heading.above * heading.s
        width: parent.width - 48 * heading.s - end.childrenRect.width
        text: heading.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: heading.st.font
        color: heading.st.color
    }
    Item {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: 24 * heading.s
        anchors.verticalCenter: line.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
