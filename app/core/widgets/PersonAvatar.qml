import QtQuick
import Velmora

// A round picture of a person; the initials disc shows when there is no picture, while a network
// picture loads and when a picture fails.
Item {
    id: avatar
    property string initials: ""
    property string image: ""
    property real size: 44
    property real fontSize: 16

    readonly property bool showPicture: picture.status === CirclePicture.Ready
    readonly property var st: AppText.sans(fontSize, {weight: 600, color: AppColors.blackPearl, lh: fontSize + 4})

    width: size
    height: size

    Rectangle {
        objectName: "initialsDisc"
        anchors.fill: parent
        radius: width / 2
        visible: !avatar.showPicture
        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)

        Text {
            anchors.centerIn: parent
            text: avatar.initials
            textFormat: Text.PlainText
            font: avatar.st.font
            color: avatar.st.color
            lineHeight: avatar.st.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
    }

    CirclePicture {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        source: avatar.image.length > 0 ? ViewKit.remoteUrl(avatar.image) : ""
        visible: avatar.showPicture
    }
}
