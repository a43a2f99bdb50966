import QtQuick
import Velmora

// One notification: its round picture (or the stand-in when it has none or it fails), the title
// and the body. Read ones are drawn faint. Takes no taps.
Item {
    id: tile
    property string title: ""
    property string body: ""
    property string avatar: ""
    property string fallback: ""
    property bool unread: false

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(18, {weight: 600, lh: 24, color: AppColors.blackPearl})
    readonly property var bodyStyle: AppText.sans(14, {lh: 20, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    readonly property bool ownPicture: picture.status === CirclePicture.Ready

    implicitHeight: Math.max(56 * s, texts.implicitHeight)
    height: implicitHeight
    opacity: tile.unread ? 1 : 0.3

    CirclePicture {
        id: picture
        objectName: "notificationAvatar"
        width: 56 * tile.s
        height: 56 * tile.s
        source: tile.avatar.length > 0 ? ViewKit.remoteUrl(tile.avatar) : ""
        visible: tile.ownPicture
    }
    CirclePicture {
        objectName: "notificationFallback"
        width: 56 * tile.s
        height: 56 * tile.s
        source: tile.ownPicture ? "" : ViewKit.assetUrl(tile.fallback)
        visible: !tile.ownPicture
    }

    Column {
        id: texts
        x: 72 * tile.s
        width: tile.width - x
        spacing: 6 * tile.s

        AppLabel {
            objectName: "notificationTitle"
            width: parent.width
            text: tile.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: tile.titleStyle.font
            color: tile.titleStyle.color
            lineHeight: tile.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        AppLabel {
            objectName: "notificationBody"
            width: parent.width
            text: tile.body
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: tile.bodyStyle.font
            color: tile.bodyStyle.color
            lineHeight: tile.bodyStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
    }
}
