import QtQuick
import Velmora

// A square course thumbnail with square corners (a server address, through the address rule), placeholder grey until loaded.
Item {
    id: thumb
    property string source: ""
    property real size: 56

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
    }
    Image {
        anchors.fill: parent
        source: ViewKit.remoteUrl(thumb.source)
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        visible: status === Image.Ready
    }
}
