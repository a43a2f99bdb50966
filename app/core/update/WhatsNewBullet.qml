import QtQuick
import Velmora

// One bullet of the "what's new" sheet: a check in a round badge, then the text.
Item {
    id: row
    property string text: ""
    readonly property real k: AppScale.factor
    readonly property color fill: AppColors.mustardMusketeers
    readonly property var style: AppText.sans(15, {weight: 400, lh: 22, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    implicitHeight: Math.max(badge.y + badge.height, label.implicitHeight)

    Rectangle {
        id: badge
        y: 1 * row.k
        width: 22 * row.k
        height: width
        radius: width / 2
        color: row.fill
        Text {
            anchors.centerIn: parent
            text: ViewKit.glyph(57452)
            font.family: "Lucide"
            font.pixelSize: Math.round(14 * row.k)
            color: ViewKit.luminance(row.fill) > 0.45 ? AppColors.blackPearl : "white"
        }
    }
    Text {
        id: label
        x: badge.width + 12 * row.k
        width: row.width - x
        wrapMode: Text.Wrap
        text: row.text
        textFormat: Text.PlainText
        font: row.style.font
        color: row.style.color
        lineHeight: row.style.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
}
