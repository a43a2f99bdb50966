import QtQuick
import Velmora
import Velmora.Search

// One lesson: a rounded box with the lesson's still (when it has one) and a play badge (or
// "Watched"), a round save button in its corner, and the title and blurb under it, dimmed once
// watched. A tap anywhere but the save button opens the lesson.
ResourceTapTarget {
    id: card
    property string title: ""
    property string blurb: ""
    property bool watched: false
    property bool saved: false
    // The still's address; "" for none.
    property string image: ""
    signal save

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(14, {weight: 500, color: AppColors.blackPearl})
    readonly property var blurbStyle: AppText.sans(12, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var watchedStyle: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})

    label: card.title
    ringRadius: 8 * card.s

    Rectangle {
        id: box
        width: parent.width
        height: 116 * card.s
        radius: 8 * card.s
        color: card.watched ? AppColors.tabDivider : ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)

        // The still, under the badge; a watched lesson keeps the plain box with its word.
        HeroImage {
            objectName: "videoStill"
            anchors.fill: parent
            visible: !card.watched && card.image.length > 0
            source: visible ? card.image : ""
        }
        CornerMask {
            anchors.fill: parent
            visible: !card.watched && card.image.length > 0
            radius: box.radius
            color: AppColors.paper
        }

        Rectangle {
            anchors.centerIn: parent
            width: 32 * card.s
            height: width
            radius: width / 2
            color: AppColors.paper
            visible: !card.watched
            Text {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 1 * card.s
                text: ViewKit.glyph(0xE13C)
                font.family: "Lucide"
                font.pixelSize: Math.round(16 * card.s)
                color: AppColors.blackPearl
            }
        }
        Text {
            objectName: "videoWatched"
            anchors.centerIn: parent
            visible: card.watched
            text: AppStrings.watched
            textFormat: Text.PlainText
            font: card.watchedStyle.font
            color: card.watchedStyle.color
        }
        ResourceTapTarget {
            id: saveButton
            objectName: "videoSave"
            x: parent.width - width - 8 * card.s
            y: 8 * card.s
            width: 30 * card.s
            height: width
            ringRadius: width / 2
            label: ViewKit.itemName(AppStrings.bookmark, card.title)
            onTap: card.save()
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: AppColors.paper
            }
            Text {
                anchors.centerIn: parent
                text: ViewKit.glyph(card.saved ? 0xE51F : 0xE060)
                font.family: "Lucide"
                font.pixelSize: Math.round(16 * card.s)
                color: AppColors.blackPearl
            }
        }
    }
    Column {
        y: box.height + 8 * card.s
        width: parent.width
        opacity: card.watched ? 0.4 : 1
        Text {
            objectName: "videoTitle"
            width: parent.width
            text: card.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: card.titleStyle.font
            color: card.titleStyle.color
        }
        Text {
            width: parent.width
            text: card.blurb
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: card.blurbStyle.font
            color: card.blurbStyle.color
        }
    }
}
