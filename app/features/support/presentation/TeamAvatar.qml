import QtQuick
import Velmora

// The support team's picture in a 60 × 60 box: a plain circle, or with an announcement a ring in
// the accent colour and an accent dot at its bottom right.
Item {
    id: avatar
    property string source: ""
    property bool announcement: false
    readonly property real s: AppScale.factor

    width: 60 * s
    height: 60 * s

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: avatar.announcement
        color: AppColors.storyRingFill
        border.width: 2 * avatar.s
        border.color: AppColors.mustardMusketeers
    }
    CirclePicture {
        anchors.centerIn: parent
        width: (avatar.announcement ? 50 : 56) * avatar.s
        height: width
        source: ViewKit.assetUrl(avatar.source)
    }
    AccentDot {
        visible: avatar.announcement
        diameter: 13
        x: parent.width - width - 2 * avatar.s
        y: parent.height - height - 2 * avatar.s
    }
}
