import QtQuick
import Velmora

// The open ticket of a thread: its title over two overlapping marks (the "M" of the support team
// and a check mark).
Rectangle {
    id: card
    property string title: ""
    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(13, {weight: 500, color: AppColors.blackPearl})

    height: column.implicitHeight + 20 * s
    radius: 10 * s
    color: AppColors.openBook

    Column {
        id: column
        x: 10 * card.s
        y: 10 * card.s
        width: card.width - 20 * card.s
        spacing: 8 * card.s
        Text {
            width: parent.width
            text: card.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: card.titleStyle.font
            color: card.titleStyle.color
        }
        Item {
            width: 42 * card.s
            height: 24 * card.s
            Rectangle {
                width: 24 * card.s
                height: width
                radius: width / 2
                color: AppColors.mustardMusketeers
                Text {
                    anchors.centerIn: parent
                    text: "M"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 12 * card.s
                    font.weight: Font.Bold
                }
            }
            Rectangle {
                x: 18 * card.s
                width: 24 * card.s
                height: width
                radius: width / 2
                color: AppColors.threeAmInShibuya
                Text {
                    anchors.centerIn: parent
                    text: ViewKit.glyph(0xE06C)
                    font.family: "Lucide"
                    font.pixelSize: 14 * card.s
                    color: "white"
                }
            }
        }
    }
}
