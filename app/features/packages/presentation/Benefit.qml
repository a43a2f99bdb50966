import QtQuick
import Velmora
import Velmora.Packages

// An icon in a small amber disc beside a bold title over a lighter body.
Item {
    id: benefit
    required property int icon
    required property string title
    required property string body
    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(15, {weight: 700, color: AppColors.blackPearl})
    readonly property var bodyStyle: AppText.sans(13.5, {weight: 400, lh: 19, color: ViewKit.withAlpha(AppColors.blackPearl, 0.65)})

    implicitHeight: Math.max(disc.height, texts.implicitHeight)

    Rectangle {
        id: disc
        width: 36 * benefit.s
        height: width
        radius: width / 2
        color: PackageKit.pickedWash
        Text {
            anchors.centerIn: parent
            text: ViewKit.glyph(benefit.icon)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(18 * benefit.s))
            color: AppColors.blackPearl
        }
    }
    Column {
        id: texts
        x: disc.width + 12 * benefit.s
        width: benefit.width - x
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: benefit.title
            textFormat: Text.PlainText
            font: benefit.titleStyle.font
            color: benefit.titleStyle.color
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: benefit.body
            textFormat: Text.PlainText
            font: benefit.bodyStyle.font
            color: benefit.bodyStyle.color
            lineHeight: benefit.bodyStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
    }
}
