import QtQuick
import Velmora

// One ledger row: the kind's icon in a tinted circle, the title over the date, the signed amount.
Item {
    id: row
    required property var entry

    readonly property real s: AppScale.factor
    readonly property bool credit: row.entry.credit ?? false
    // The two kinds keep their colours on every palette.
    readonly property color kindColour: row.credit ? "#2E7D32" : "#B3261E"
    readonly property var titleStyle: AppText.sans(15, {weight: 600, color: AppColors.blackPearl, lh: 20})
    readonly property var whenStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6), lh: 18})
    readonly property var amountStyle: AppText.sans(16, {weight: 700, color: row.kindColour})

    implicitHeight: Math.max(40 * s, texts.implicitHeight) + 28 * s

    Rectangle {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        width: 40 * row.s
        height: 40 * row.s
        radius: width / 2
        color: ViewKit.withAlpha(row.kindColour, 0.12)
        Text {
            anchors.centerIn: parent
            text: ViewKit.glyph(row.credit ? 0xE043 : 0xE04D)
            font.family: "Lucide"
            font.pixelSize: Math.round(18 * row.s)
            color: row.kindColour
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 14 * row.s
        anchors.right: amount.left
        anchors.rightMargin: 12 * row.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * row.s
        Text {
            objectName: "mudraTitle"
            width: parent.width
            text: row.entry.title ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: row.titleStyle.font
            color: row.titleStyle.color
        }
        Text {
            objectName: "mudraWhen"
            width: parent.width
            text: row.entry.when ?? ""
            textFormat: Text.PlainText
            font: row.whenStyle.font
            color: row.whenStyle.color
        }
    }
    Text {
        id: amount
        objectName: "mudraAmount"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.entry.amount ?? ""
        textFormat: Text.PlainText
        font: row.amountStyle.font
        color: row.amountStyle.color
    }
}
