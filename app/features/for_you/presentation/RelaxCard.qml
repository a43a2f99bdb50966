import QtQuick
import Velmora
import Velmora.Search

// One relax card: its picture (or the plain box) over the title, subtitle and duration.
ForYouAction {
    id: card
    required property var modelData
    required property int index
    readonly property real s: AppScale.factor
    readonly property color box: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)

    objectName: "relaxCard" + index
    label: modelData.title
    width: 180 * s
    height: 210 * s
    ringRadius: 16 * s

    Rectangle {
        anchors.fill: parent
        radius: 16 * card.s
        color: AppColors.openBook
    }
    Rectangle {
        width: parent.width
        height: 118 * card.s
        color: card.box
        visible: picture.status !== Image.Ready
    }
    Image {
        id: picture
        width: parent.width
        height: 118 * card.s
        source: card.modelData.picture
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignTop
        horizontalAlignment: Image.AlignHCenter
        clip: true
        asynchronous: true
        visible: status === Image.Ready
    }
    // Rounds the picture's corners and the card's, over the page's paper.
    CornerMask {
        anchors.fill: parent
        radius: 16 * card.s
        color: AppColors.paper
    }
    FyText {
        x: 14 * card.s
        y: 127.85 * card.s
        width: 160 * card.s
        text: card.modelData.title
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        clip: true
        st: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})
    }
    FyText {
        x: 14 * card.s
        y: 153.55 * card.s
        text: card.modelData.subtitle
        st: AppText.sans(12, {weight: 300, color: AppColors.blackPearl})
    }
    FyText {
        x: 14 * card.s
        y: 170.55 * card.s
        opacity: 0.7
        text: card.modelData.kind
        st: AppText.sans(12, {weight: 300, color: AppColors.blackPearl})
    }
}
