import QtQuick
import Velmora

// One support thread: the team's avatar beside its name (with the announcement dot), the time of
// the last activity, the preview and, when a ticket is open, the ticket card.
SupportTappable {
    id: row
    property var thread: ({})
    property bool selected: false
    readonly property real s: AppScale.factor
    readonly property bool hasTicket: row.thread.hasTicket === true
    readonly property var nameStyle: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})
    readonly property var timeStyle: AppText.sans(12, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.55)})
    readonly property var previewStyle: AppText.sans(14, {lh: 20, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    label: row.thread.team || ""
    implicitHeight: Math.max(avatar.height, texts.implicitHeight) + 24 * s
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        visible: row.selected
        color: ViewKit.withAlpha(AppColors.threeAmInShibuya, 0.06)
    }
    TeamAvatar {
        id: avatar
        x: 16 * row.s
        y: row.hasTicket ? 12 * row.s : (row.height - height) / 2
        source: row.thread.avatar || ""
        announcement: row.thread.announcement === true
    }
    Column {
        id: texts
        x: avatar.x + avatar.width + 12 * row.s
        width: row.width - x - 16 * row.s
        y: row.hasTicket ? 12 * row.s : (row.height - implicitHeight) / 2
        spacing: 4 * row.s

        Item {
            width: parent.width
            height: name.implicitHeight
            Row {
                spacing: 6 * row.s
                width: parent.width - (time.visible ? time.implicitWidth + 8 * row.s : 0)
                Text {
                    id: name
                    width: Math.min(implicitWidth, parent.width - (dot.visible ? dot.width + parent.spacing : 0))
                    text: row.thread.team || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: row.nameStyle.font
                    color: row.nameStyle.color
                }
                AccentDot {
                    id: dot
                    anchors.verticalCenter: name.verticalCenter
                    diameter: 8
                    visible: row.thread.announcement === true
                }
            }
            Text {
                id: time
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: row.thread.timeLabel || ""
                textFormat: Text.PlainText
                font: row.timeStyle.font
                color: row.timeStyle.color
            }
        }
        Text {
            width: parent.width
            text: row.thread.preview || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: row.previewStyle.font
            color: row.previewStyle.color
            lineHeight: row.previewStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        TicketCard {
            visible: row.hasTicket
            title: row.thread.ticketTitle || ""
            width: Math.min(219 * row.s, parent.width)
        }
    }
}
