import QtQuick
import Velmora
import Velmora.Support

// The chat's header: back (on its own route), the team's picture, name and channel, profile.
Item {
    id: header
    property ChatPage page
    readonly property real s: AppScale.factor
    readonly property var nameStyle: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})
    readonly property var channelStyle: AppText.sans(12, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    height: 64 * s

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: header.page && header.page.showBack ? 4 * header.s : 16 * header.s
        spacing: 10 * header.s
        TopBarButton {
            objectName: "chatBack"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.page ? header.page.showBack : false
            glyph: 0xE06E
            label: AppStrings.back
            onTap: header.page.onBack()
        }
        CirclePicture {
            anchors.verticalCenter: parent.verticalCenter
            width: 36 * header.s
            height: width
            source: ViewKit.assetUrl(header.page ? header.page.teamAvatar : "")
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: header.width - 200 * header.s
            Text {
                objectName: "chatTeam"
                width: parent.width
                text: header.page ? header.page.team : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: header.nameStyle.font
                color: header.nameStyle.color
            }
            Text {
                width: parent.width
                text: header.page ? header.page.channel : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: header.channelStyle.font
                color: header.channelStyle.color
            }
        }
    }
    TopBarButton {
        objectName: "chatProfile"
        anchors.right: parent.right
        anchors.rightMargin: 8 * header.s
        anchors.verticalCenter: parent.verticalCenter
        glyph: 0xE462
        label: AppStrings.yourDetails
        onTap: header.page.onProfile()
    }
}
