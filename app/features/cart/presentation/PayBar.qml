import QtQuick
import Velmora

// The bar at the bottom: the grand total on the left half, the pay action filling the right half.
// It has no disabled look: a total of 0 still pays.
Rectangle {
    id: bar
    required property string total

    signal pay

    readonly property real s: AppScale.factor
    readonly property color ink: AppColors.onFill(AppColors.nautilus)
    readonly property var labelStyle: AppText.sans(12, {weight: 500, color: ViewKit.withAlpha(ink, 0.75), ls: 1.2})
    readonly property var totalStyle: AppText.display(28, {weight: 700, color: ink})
    readonly property var payStyle: AppText.sans(18, {weight: 600, color: ink})

    implicitHeight: 84 * s
    color: AppColors.nautilus

    Column {
        x: 24 * bar.s
        width: bar.width / 2 - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * bar.s

        AppLabel {
            text: AppStrings.grandTotal
            textFormat: Text.PlainText
            font: bar.labelStyle.font
            color: bar.labelStyle.color
        }
        AppLabel {
            objectName: "cartTotal"
            text: bar.total
            textFormat: Text.PlainText
            font: bar.totalStyle.font
            color: bar.totalStyle.color
        }
    }
    CartAction {
        objectName: "payButton"
        x: bar.width / 2
        width: bar.width / 2
        height: bar.height
        label: AppStrings.payNow
        ringInside: true
        ringInk: bar.ink
        onTap: bar.pay()

        Row {
            anchors.centerIn: parent
            spacing: 10 * bar.s

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: AppStrings.payNow
                textFormat: Text.PlainText
                font: bar.payStyle.font
                color: bar.payStyle.color
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ViewKit.glyph(0xE049)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(20 * bar.s))
                color: bar.ink
            }
        }
    }
}
