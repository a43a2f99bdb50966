import QtQuick
import Velmora

// A numbered row with a lock or a forward arrow at its end. It has no tap of its own.
Item {
    id: row
    required property int number
    required property string title
    required property bool locked

    readonly property var st: AppText.sans(14, {color: AppColors.blackPearl, ls: 0.25, lh: 20})

    implicitWidth: 300
    implicitHeight: Math.max(label.implicitHeight, 18 * AppScale.factor) + 28 * AppScale.factor

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: icon.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.number + ". " + row.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: row.st.font
        color: row.st.color
        lineHeight: row.st.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Text {
        id: icon
        objectName: "endIcon"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: ViewKit.glyph(row.locked ? 57611 : 57417)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(18 * AppScale.factor))
        color: AppColors.blackPearl
    }
}
