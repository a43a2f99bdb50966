import QtQuick
import Velmora

// The banner that leads to the bundle page: fixed texts, no price.
CartAction {
    id: offer
    label: AppStrings.cartBundleTitle
    ringRadius: 16 * AppScale.factor

    readonly property real s: AppScale.factor
    readonly property real pad: 18 * s
    readonly property color ink: AppColors.onFill(AppColors.nautilus)
    readonly property var titleStyle: AppText.sans(18, {weight: 600, color: ink})
    readonly property var bodyStyle: AppText.sans(14, {color: ViewKit.withAlpha(ink, 0.8), lh: 20})
    readonly property var ctaStyle: AppText.sans(14, {weight: 600, color: AppColors.mustardMusketeers})

    implicitHeight: texts.implicitHeight + 2 * pad

    Rectangle {
        anchors.fill: parent
        radius: 16 * offer.s
        color: AppColors.nautilus
    }
    Text {
        id: icon
        x: offer.pad
        y: offer.pad
        text: ViewKit.glyph(0xE129)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(28 * offer.s))
        color: offer.ink
    }
    Column {
        id: texts
        x: icon.x + icon.width + 14 * offer.s
        y: offer.pad
        width: offer.width - x - offer.pad
        spacing: 6 * offer.s

        Text {
            width: parent.width
            text: AppStrings.cartBundleTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: offer.titleStyle.font
            color: offer.titleStyle.color
        }
        Text {
            width: parent.width
            text: AppStrings.cartBundleBody
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: offer.bodyStyle.font
            color: offer.bodyStyle.color
            lineHeight: offer.bodyStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Row {
            spacing: 4 * offer.s

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: AppStrings.cartBundleCta
                textFormat: Text.PlainText
                font: offer.ctaStyle.font
                color: offer.ctaStyle.color
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ViewKit.glyph(0xE06F)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(16 * offer.s))
                color: offer.ctaStyle.color
            }
        }
    }
}
