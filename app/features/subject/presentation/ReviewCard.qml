import QtQuick
import Velmora
import Velmora.Subject

// One review: the author's avatar, name and how long ago, the stars, the menu (not on the
// student's own review) and the comment in full.
Rectangle {
    id: card
    required property var review

    signal report
    signal block

    readonly property real s: AppScale.factor
    readonly property var authorStyle: AppText.sans(14, {weight: 500, color: AppColors.blackPearl})
    readonly property var timeStyle: AppText.sans(12, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)})
    readonly property var commentStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    implicitHeight: column.implicitHeight + 32 * s
    radius: 12 * s
    color: ViewKit.withAlpha(ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.05), 0.5)

    Column {
        id: column
        x: 16 * card.s
        y: 16 * card.s
        width: card.width - 32 * card.s
        spacing: 10 * card.s

        Row {
            width: parent.width
            spacing: 10 * card.s

            PersonAvatar {
                id: avatar
                initials: card.review.initial
                image: card.review.image
                size: 32 * card.s
                fontSize: 14 * card.s
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                width: parent.width - avatar.width - stars.width - (menu.visible ? menu.width + 10 * card.s : 0) - 20 * card.s
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "reviewAuthor"
                    width: parent.width
                    text: card.review.author
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: card.authorStyle.font
                    color: card.authorStyle.color
                }
                Text {
                    width: parent.width
                    text: card.review.createdLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: card.timeStyle.font
                    color: card.timeStyle.color
                }
            }
            ReviewStars {
                id: stars
                count: card.review.rating
                anchors.verticalCenter: parent.verticalCenter
            }
            ReviewMenu {
                id: menu
                objectName: "reviewMenuButton"
                visible: !card.review.mine
                anchors.verticalCenter: parent.verticalCenter
                onReport: card.report()
                onBlock: card.block()
            }
        }
        Text {
            objectName: "reviewComment"
            width: parent.width
            text: card.review.comment
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: card.commentStyle.font
            color: card.commentStyle.color
            lineHeight: card.commentStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
    }
}
