import QtQuick
import Velmora

// The screen of "/splash": the splash art, and over it the update gate or the unreachable screen
// when the start decision stays here.
Item {
    id: screen
    property SplashPage page
    readonly property string look: page ? page.look : "splash"

    SplashScreen {
        anchors.fill: parent
    }

    UpdateAvailableScreen {
        objectName: "updateGate"
        anchors.fill: parent
        visible: screen.look === "update"
        progressLabel: screen.page ? screen.page.gate.progressLabel : ""
        message: screen.page ? screen.page.gate.message : ""
        onUpdate: screen.page.gate.update()
    }

    Rectangle {
        objectName: "unreachable"
        anchors.fill: parent
        visible: screen.look === "unreachable"
        color: AppColors.paper
        ErrorState {
            anchors.fill: parent
            message: AppStrings.canTReachVelmoraRightNow
            onRetry: screen.page.onRetry()
        }
    }
}
