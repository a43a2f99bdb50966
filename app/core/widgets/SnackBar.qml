import QtQuick
import Velmora

// The snack bar of the app's snack-bar host, at the bottom of the window.
Rectangle {
    id: bar
    objectName: "snackBar"
    required property SnackBarHost host

    visible: opacity > 0
    opacity: bar.host.shown ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: 150
        }
    }

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: AppScale.s(16)
    width: Math.min(parent.width - 2 * AppScale.s(16), label.implicitWidth + 2 * AppScale.s(16))
    height: label.implicitHeight + 2 * AppScale.s(14)
    radius: AppScale.s(4)
    color: AppColors.blackPearl

    AppLabel {
        id: label
        anchors.fill: parent
        anchors.margins: AppScale.s(14)
        anchors.leftMargin: AppScale.s(16)
        anchors.rightMargin: AppScale.s(16)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: bar.host.message
        textFormat: Text.PlainText
        font: AppText.sans(14).font
        color: AppColors.paper
    }
}
