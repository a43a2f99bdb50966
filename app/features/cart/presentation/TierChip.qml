import QtQuick
import Velmora

// The package a course was put in the cart with, in a small pill tinted with the dark primary,
// written in the ink (the primary itself is too faint on its own tint in the dark palette).
Rectangle {
    id: chip
    required property string label

    readonly property var st: AppText.sans(12, {weight: 600, color: AppColors.tierChipInk})

    implicitWidth: caption.implicitWidth + 20 * AppScale.factor
    implicitHeight: 26 * AppScale.factor
    radius: height / 2
    color: AppColors.tierChipFill

    AppLabel {
        id: caption
        objectName: "tierChipLabel"
        anchors.centerIn: parent
        text: chip.label
        textFormat: Text.PlainText
        font: chip.st.font
        color: chip.st.color
    }
}
