import QtQuick
import Velmora

// The row of one payment: the date block, the id and the amount with the status, a chevron.
Tappable {
    id: tile
    required property var payment

    readonly property real s: AppScale.factor
    readonly property var dayStyle: AppText.sans(18, {weight: 700, color: AppColors.blackPearl, lh: 20})
    readonly property var monthStyle: AppText.sans(11, {weight: 600, color: AppColors.blackPearl, ls: 0.6})
    readonly property var idStyle: AppText.sans(15, {weight: 600, color: AppColors.blackPearl})
    readonly property var amountStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    label: (tile.payment.id ?? "") + ", " + (tile.payment.amount ?? "")
    radius: 14 * s
    implicitHeight: 64 * s

    Rectangle {
        id: dateBlock
        width: 52 * tile.s
        height: 56 * tile.s
        anchors.verticalCenter: parent.verticalCenter
        radius: 12 * tile.s
        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.07)
        Column {
            anchors.centerIn: parent
            Text {
                objectName: "paymentDay"
                anchors.horizontalCenter: parent.horizontalCenter
                text: tile.payment.day ?? ""
                textFormat: Text.PlainText
                font: tile.dayStyle.font
                color: tile.dayStyle.color
            }
            Text {
                objectName: "paymentMonth"
                anchors.horizontalCenter: parent.horizontalCenter
                text: tile.payment.month ?? ""
                textFormat: Text.PlainText
                font: tile.monthStyle.font
                color: tile.monthStyle.color
            }
        }
    }
    Column {
        anchors.left: dateBlock.right
        anchors.leftMargin: 14 * tile.s
        anchors.right: chevron.left
        anchors.rightMargin: 8 * tile.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * tile.s
        Row {
            width: parent.width
            spacing: 6 * tile.s
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ViewKit.glyph(0xE0EF)
                font.family: "Lucide"
                font.pixelSize: Math.round(14 * tile.s)
                color: AppColors.blackPearl
            }
            Text {
                objectName: "paymentId"
                width: parent.width - 20 * tile.s
                text: tile.payment.id ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: tile.idStyle.font
                color: tile.idStyle.color
            }
        }
        Row {
            spacing: 6 * tile.s
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ViewKit.glyph(0xE0F8)
                font.family: "Lucide"
                font.pixelSize: Math.round(14 * tile.s)
                color: AppColors.blackPearl
            }
            Text {
                objectName: "paymentAmount"
                text: tile.payment.amount ?? ""
                textFormat: Text.PlainText
                font: tile.amountStyle.font
                color: tile.amountStyle.color
            }
        }
    }
    Text {
        id: chevron
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: ViewKit.glyph(0xE06F)
        font.family: "Lucide"
        font.pixelSize: Math.round(20 * tile.s)
        color: AppColors.blackPearl
    }
}
