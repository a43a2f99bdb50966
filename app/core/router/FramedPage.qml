import QtQuick
import Velmora

// On wide windows a stand-alone page sits in a centred column, 960 wide at most, on card grey;
// on narrow ones it fills the window.
Item {
    id: frame
    default property alias content: column.data

    Rectangle {
        anchors.fill: parent
        visible: frame.Adaptive.isWide
        color: AppColors.cardGray
    }

    Item {
        id: column
        objectName: "framedColumn"
        width: frame.Adaptive.isWide ? Math.min(frame.width, AppScale.s(960)) : frame.width
        height: frame.height
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
    }
}
