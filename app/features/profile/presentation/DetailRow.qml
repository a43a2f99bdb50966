import QtQuick
import Velmora

// One detail of the student: the badge, the value above its label, and for the mudras an arrow
// and a tap.
Tappable {
    id: row
    required property string value
    required property string caption
    required property string preset
    property bool arrow: false

    readonly property real s: AppScale.factor
    readonly property var valueStyle: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})
    readonly property var captionStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)})

    label: row.caption + ": " + row.value
    pressable: row.arrow
    radius: 12 * s
    implicitHeight: 45 * s

    Item {
        id: badgeBox
        width: 45 * row.s
        height: 45 * row.s
        MetricBadge {
            anchors.centerIn: parent
            width: 42 * row.s
            height: 42 * row.s
            preset: row.preset
        }
    }
    Column {
        anchors.left: badgeBox.right
        anchors.leftMargin: 12 * row.s
        anchors.right: arrowGlyph.visible ? arrowGlyph.left : parent.right
        anchors.rightMargin: 8 * row.s
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: row.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: row.valueStyle.font
            color: row.valueStyle.color
        }
        Text {
            width: parent.width
            text: row.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: row.captionStyle.font
            color: row.captionStyle.color
        }
    }
    Text {
        id: arrowGlyph
        visible: row.arrow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: ViewKit.glyph(0xE049)
        font.family: "Lucide"
        font.pixelSize: Math.round(18 * row.s)
        color: AppColors.blackPearl
    }
}
