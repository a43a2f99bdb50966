import QtQuick
import Velmora
import Velmora.Boot

// The screen of "/splash": the splash art, and over it the update gate or the unreachable screen
// when the start decision stays here. Those two are made only when shown: the first frame of the
// program is the art alone.
Item {
    id: screen
    property SplashPage page
    readonly property int look: page ? page.look : SplashPage.Splash

    SplashScreen {
        anchors.fill: parent
    }

    // The loaded screens read the page through `screen`, which qmllint 6.4 flags although the
    // engine resolves it.
    // qmllint disable unqualified
    Loader {
        objectName: "updateGate"
        anchors.fill: parent
        active: screen.look === SplashPage.Update
        visible: active
        sourceComponent: UpdateAvailableScreen {
            progressLabel: screen.page ? screen.page.gate.progressLabel : ""
            message: screen.page ? screen.page.gate.message : ""
            onUpdate: screen.page.gate.update()
        }
    }

    Loader {
        objectName: "unreachable"
        anchors.fill: parent
        active: screen.look === SplashPage.Unreachable
        visible: active
        sourceComponent: Rectangle {
            color: AppColors.paper
            ErrorState {
                anchors.fill: parent
                message: AppStrings.canTReachVelmoraRightNow
                onRetry: screen.page.onRetry()
            }
        }
    }
    // qmllint enable unqualified
}
