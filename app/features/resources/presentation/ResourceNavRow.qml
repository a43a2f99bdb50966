import QtQuick
import Velmora

// A row of an icon, a text and a trailing arrow; tappable only when `active`.
ResourceTapTarget {
    id: row
    property int glyph: 0
    property string text: ""
    property real gap: 0
    property bool active: true

    readonly property real s: AppScale.factor
    readonly property var textStyle: AppText.sans(15, {color: AppColors.blackPearl})

    enabled: row.active
    label: row.text
    height: row.gap + Math.max(23 * row.s, caption.implicitHeight) + 12 * row.s

    Text {
        id: icon
        y: row.gap + (23 * row.s - height) / 2
        text: ViewKit.glyph(row.glyph)
        font.family: "Lucide"
        font.pixelSize: Math.round(20 * row.s)
        color: AppColors.blackPearl
    }
    Text {
        id: caption
        x: icon.width + 12 * row.s
        y: row.gap + Math.max(0, (23 * row.s - implicitHeight) / 2)
        width: arrow.x - x - 8 * row.s
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: row.textStyle.font
        color: row.textStyle.color
    }
    Text {
        id: arrow
        x: row.width - width
        y: row.gap + (23 * row.s - height) / 2
        text: ViewKit.glyph(0xE049)
        font.family: "Lucide"
        font.pixelSize: Math.round(20 * row.s)
        color: AppColors.blackPearl
    }
}
