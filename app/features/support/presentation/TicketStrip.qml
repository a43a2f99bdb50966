import QtQuick
import Velmora
import Velmora.Support

// The ticket under the header: title, assignee and status, with the ticket picture at the right.
Rectangle {
    id: strip
    property ChatPage page
    readonly property real s: AppScale.factor
    readonly property var lineStyle: AppText.sans(13, {color: AppColors.blackPearl})

    height: 76 * s
    color: AppColors.openBook

    Column {
        x: 16 * strip.s
        anchors.verticalCenter: parent.verticalCenter
        width: strip.width - 80 * strip.s
        spacing: 4 * strip.s
        Row {
            width: parent.width
            Text {
                id: titleKey
                text: AppStrings.title
                textFormat: Text.PlainText
                font.family: strip.lineStyle.font.family
                font.pixelSize: strip.lineStyle.font.pixelSize
                font.bold: true
                color: strip.lineStyle.color
            }
            Text {
                objectName: "chatTicketTitle"
                width: parent.width - titleKey.width
                text: strip.page ? strip.page.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: strip.lineStyle.font
                color: strip.lineStyle.color
            }
        }
        Flow {
            width: parent.width
            spacing: 12 * strip.s
            Row {
                Text {
                    text: AppStrings.assigned
                    textFormat: Text.PlainText
                    font.family: strip.lineStyle.font.family
                    font.pixelSize: strip.lineStyle.font.pixelSize
                    font.bold: true
                    color: strip.lineStyle.color
                }
                Text {
                    text: strip.page ? strip.page.assignee : ""
                    textFormat: Text.PlainText
                    font: strip.lineStyle.font
                    color: strip.lineStyle.color
                }
            }
            Row {
                Text {
                    text: AppStrings.status
                    textFormat: Text.PlainText
                    font.family: strip.lineStyle.font.family
                    font.pixelSize: strip.lineStyle.font.pixelSize
                    font.bold: true
                    color: strip.lineStyle.color
                }
                Text {
                    objectName: "chatTicketStatus"
                    text: strip.page ? strip.page.status : ""
                    textFormat: Text.PlainText
                    font: strip.lineStyle.font
                    color: strip.lineStyle.color
                }
            }
        }
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 20 * strip.s
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * strip.s
        height: 32 * strip.s
        sourceSize.width: 64
        sourceSize.height: 64
        source: "qrc:/assets/svg/ticket_open.svg"
        rotation: -45
    }
}
