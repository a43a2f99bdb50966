import QtQuick
import Velmora

// A settings row of the profile: 56 high, rounded, its label and a chevron; the whole row taps.
Tappable {
    id: row
    required property string text
    readonly property real s: AppScale.factor
    readonly property var st: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})

    label: row.text
    radius: 16 * s
    height: 56 * s

    Rectangle {
        anchors.fill: parent
        radius: row.radius
        color: row.pressed ? ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.06) : AppColors.openBook
    }
    Text {
        x: 18 * row.s
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 60 * row.s
        text: row.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: row.st.font
        color: row.st.color
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 16 * row.s
        anchors.verticalCenter: parent.verticalCenter
        text: ViewKit.glyph(0xE06F)
        font.family: "Lucide"
        font.pixelSize: Math.round(20 * row.s)
        color: AppColors.blackPearl
    }
}
