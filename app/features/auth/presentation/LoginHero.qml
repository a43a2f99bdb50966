import QtQuick
import Velmora

// The sign-in hero in the place the login screen gives it.
Item {
    id: hero
    property real dotsBottom: 32.8

    Rectangle {
        anchors.fill: parent
        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
    }
}
