import QtQuick
import Velmora
import Velmora.Boot

// The program's first frame: the splash art alone, at the window's scale. The root view and its
// router's splash page, which shows the same art, replace it once that frame is on screen.
Item {
    objectName: "launchScreen"

    ScaleHost {
        anchors.fill: parent

        SplashScreen {
            anchors.fill: parent
        }
    }
}
