import QtQuick
import Velmora

// The course tag pill: a fixed 85.32 × 28.08 outline with the label centred.
Rectangle {
    id: tag
    required property string label
    readonly property var st: AppText.courseTag

    width: 85.32
    height: 28.08
    radius: 21.6 * AppScale.factor
    color: "transparent"
    border.color: AppColors.nautilus
    border.width: 1.08 * AppScale.factor

    AppLabel {
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: tag.label
        textFormat: Text.PlainText
        font: tag.st.font
        color: tag.st.color
    }
}
