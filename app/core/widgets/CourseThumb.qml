import QtQuick
import Velmora

// A square course thumbnail with square corners (asset rule), placeholder grey until loaded.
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
        source: ViewKit.pictureUrl(thumb.source, false)
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        visible: status === Image.Ready
    }
}
