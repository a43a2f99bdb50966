import QtQuick
import Velmora
import Velmora.Cart

// The support icon above "Support", in a muted ink; the whole of it is one tap target.
CartAction {
    id: button
    objectName: "paymentSupport"
    readonly property real s: AppScale.factor
    readonly property color ink: ViewKit.withAlpha(AppColors.blackPearl, 0.6)
    readonly property var captionStyle: AppText.sans(11, {weight: 500, color: button.ink})

    label: AppStrings.paymentSupport
    implicitWidth: Math.max(column.implicitWidth, 48 * s)
    implicitHeight: column.implicitHeight + 8 * s

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2 * button.s

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: ViewKit.glyph(0xE101)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(22 * button.s))
            color: button.ink
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppStrings.paymentSupport
            textFormat: Text.PlainText
            font: button.captionStyle.font
            color: button.captionStyle.color
        }
    }
}
