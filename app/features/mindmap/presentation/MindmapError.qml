import QtQuick
import Velmora
import Velmora.Mindmap

// The mind map could not be drawn: its title and the parser's message ("line <n>: …"), with the
// close button of the canvas.
Rectangle {
    id: error
    objectName: "mindmapError"
    required property MindmapPage page

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.display(24, {weight: 700, lh: 32, color: AppColors.blackPearl})
    readonly property var leadStyle: AppText.sans(15, {weight: 300, lh: 22, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    readonly property var messageStyle: AppText.sans(15, {weight: 600, lh: 22, color: AppColors.blackPearl})

    color: AppColors.paper

    Flickable {
        FocusScroll.enabled: true
        anchors.fill: parent
        anchors.margins: 24 * error.s
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: parent.width

            MindmapRoundButton {
                objectName: "mindmapErrorClose"
                glyph: 0xE1B2
                label: AppStrings.close
                focus: true
                onTap: error.page.onClose()
            }
            Item {
                width: 1
                height: 24 * error.s
            }
            Text {
                objectName: "mindmapErrorTitle"
                width: column.width
                text: AppStrings.weCanTDraw(error.page.title)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: error.titleStyle.font
                color: error.titleStyle.color
                lineHeight: error.titleStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Item {
                width: 1
                height: 10 * error.s
            }
            Text {
                width: column.width
                text: AppStrings.thereIsAMistakeInThis
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: error.leadStyle.font
                color: error.leadStyle.color
                lineHeight: error.leadStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Item {
                width: 1
                height: 8 * error.s
            }
            Rectangle {
                width: column.width
                height: message.implicitHeight + 32 * error.s
                radius: 14 * error.s
                color: AppColors.openBook
                Text {
                    id: message
                    objectName: "mindmapErrorMessage"
                    x: 16 * error.s
                    y: 16 * error.s
                    width: parent.width - 32 * error.s
                    text: error.page.errorMessage
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: error.messageStyle.font
                    color: error.messageStyle.color
                    lineHeight: error.messageStyle.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
            }
        }
    }
}
