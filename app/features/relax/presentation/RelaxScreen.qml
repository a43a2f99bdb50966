import QtQuick
import Velmora
import Velmora.Relax

// The route's screen: the exercise's own screen over the page's state, or the bare "Coming soon"
// page for a slug no exercise has.
Rectangle {
    id: screen
    property RelaxPage page

    objectName: "relaxScreen"
    color: AppColors.openBook

    // Loaded once the screen has its size, so nothing inside is first laid out at zero width.
    Loader {
        id: exercise
        readonly property bool ready: screen.width > 0 && screen.height > 0 && screen.page !== null && screen.page.known
        anchors.fill: parent
        onReadyChanged: exercise.load()
        Component.onCompleted: exercise.load()

        function load() {
            if (exercise.ready && !exercise.item)
                exercise.setSource(screen.page.screen, {"page": screen.page, "game": screen.page.game});
        }
    }

    Text {
        readonly property var st: AppText.sans(18, {color: AppColors.blackPearl})
        objectName: "comingSoon"
        visible: screen.page !== null && !screen.page.known
        anchors.centerIn: parent
        text: AppStrings.comingSoon
        textFormat: Text.PlainText
        font: st.font
        color: st.color
    }
}
