import QtQuick
import Velmora
import Velmora.Resources

// A study viewer that is not built yet: its name, and the way back.
Rectangle {
    id: screen
    objectName: "pendingViewerScreen"
    property PendingViewerPage page

    color: AppColors.paper

    VelmoraTopBar {
        width: parent.width
        showBack: true
        onBack: screen.page.onBack()
    }
    Text {
        objectName: "pendingViewerName"
        anchors.centerIn: parent
        text: screen.page ? screen.page.name : ""
        textFormat: Text.PlainText
        font: AppText.sans(18).font
        color: AppColors.blackPearl
    }
}
