import QtQuick
import Velmora

// One line of the review: the label taking the width, the value at the right end.
Item {
    id: line
    required property string label
    required property string value
    property bool strong: false
    readonly property var st: AppText.sans(16, {weight: line.strong ? 700 : 400, color: AppColors.blackPearl})

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    Text {
        id: labelText
        anchors.left: parent.left
        anchors.right: valueText.left
        anchors.rightMargin: 12 * AppScale.factor
        text: line.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: line.st.font
        color: line.st.color
    }
    Text {
        id: valueText
        anchors.right: parent.right
        text: line.value
        textFormat: Text.PlainText
        font: line.st.font
        color: line.st.color
    }
}
