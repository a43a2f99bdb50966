pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Support

// One message: the student's at the right on the primary colour, the team's at the left after
// the team's "M" avatar; its pictures above the text, its time under the last bubble of a run.
Item {
    id: bubble
    property ChatPage page
    // The message list's roles.
    required property string text
    required property string timeLabel
    required property bool fromMe
    required property bool showTime
    required property var pictures

    readonly property real s: AppScale.factor
    readonly property real maxWidth: Math.min(300 * s, width - 60 * s)
    readonly property var textStyle: AppText.sans(14, {lh: 20, color: bubble.fromMe ? AppColors.readableOn(AppColors.threeAmInShibuya) : AppColors.blackPearl})
    readonly property var timeStyle: AppText.sans(11, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)})

    height: contents.implicitHeight + (showTime ? 18 : 8) * s

    Image {
        id: avatar
        visible: !bubble.fromMe
        x: 16 * bubble.s
        y: Math.max(0, contents.implicitHeight - height - (bubble.showTime ? time.height + 4 * bubble.s : 0))
        width: 36 * bubble.s
        height: 36 * bubble.s
        sourceSize.width: 72
        sourceSize.height: 72
        source: "qrc:/assets/svg/avatar_user_m.svg"
        Text {
            anchors.centerIn: parent
            text: "M"
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 15 * bubble.s
            font.weight: Font.Bold
        }
    }

    Column {
        id: contents
        x: bubble.fromMe ? bubble.width - width - 16 * bubble.s : avatar.x + avatar.width + 8 * bubble.s
        width: bubble.maxWidth
        spacing: 6 * bubble.s

        Repeater {
            model: bubble.pictures
            delegate: SupportTappable {
                id: picture
                required property string modelData
                required property int index
                objectName: "chatPicture"
                x: bubble.fromMe ? contents.width - width : 0
                width: Math.min(249 * bubble.s, contents.width)
                height: 167.1 * bubble.s
                radius: 12 * bubble.s
                label: AppStrings.open
                onTap: bubble.page.onViewPicture(picture.modelData)

                Rectangle {
                    anchors.fill: parent
                    radius: picture.radius
                    color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
                }
                Image {
                    anchors.fill: parent
                    anchors.margins: 1
                    source: picture.modelData
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    sourceSize.width: 498
                    visible: status === Image.Ready
                }
                Rectangle {
                    anchors.fill: parent
                    radius: picture.radius
                    color: "transparent"
                    border.width: 1
                    border.color: ViewKit.withAlpha(AppColors.blackPearl, 0.1)
                }
            }
        }
        Rectangle {
            visible: bubble.text.length > 0
            x: bubble.fromMe ? contents.width - width : 0
            width: Math.min(contents.width, message.implicitWidth + 28 * bubble.s)
            height: message.implicitHeight + 20 * bubble.s
            radius: 16 * bubble.s
            color: bubble.fromMe ? AppColors.threeAmInShibuya : AppColors.openBook
            Text {
                id: message
                objectName: "bubbleText"
                x: 14 * bubble.s
                y: 10 * bubble.s
                width: Math.min(implicitWidth, contents.width - 28 * bubble.s)
                text: bubble.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: bubble.fromMe ? Text.AlignRight : Text.AlignLeft
                font: bubble.textStyle.font
                color: bubble.textStyle.color
                lineHeight: bubble.textStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }
        Text {
            id: time
            visible: bubble.showTime
            width: contents.width
            horizontalAlignment: bubble.fromMe ? Text.AlignRight : Text.AlignLeft
            text: bubble.timeLabel
            textFormat: Text.PlainText
            font: bubble.timeStyle.font
            color: bubble.timeStyle.color
        }
    }
}
