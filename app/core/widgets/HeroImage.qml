import QtQuick
import Velmora

// A full-width cover picture (a server address, through the address rule) over the placeholder grey, which shows while a
// network picture loads and when it fails.
Rectangle {
    id: hero
    property string source: ""

    implicitHeight: 200
    color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)

    Image {
        objectName: "picture"
        anchors.fill: parent
        source: ViewKit.remoteUrl(hero.source)
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        visible: status === Image.Ready
    }
}
