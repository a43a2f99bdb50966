pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.ForYou

// The For you tab: a spinner, the failure view, or the dashboard: one tall canvas whose parts sit
// at fixed places, with the activity history beside the essentials on wide windows.
Rectangle {
    id: screen
    objectName: "forYouScreen"
    property ForYouPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : ForYouPage.Loading
    readonly property bool wide: screen.Adaptive.isWide
    readonly property var d: screen.page ? screen.page.dashboard : ({})

    color: AppColors.paper

    Spinner {
        objectName: "forYouSpinner"
        anchors.centerIn: parent
        size: 36
        color: AppColors.nautilus
        visible: screen.look === ForYouPage.Loading
    }

    ErrorState {
        objectName: "forYouError"
        anchors.fill: parent
        visible: screen.look === ForYouPage.Failure
        message: screen.page ? screen.page.message : ""
        onRetry: screen.page.onRetry()
    }

    Flickable {
        id: body
        objectName: "forYouBody"
        FocusScroll.enabled: true
        anchors.fill: parent
        visible: screen.look === ForYouPage.Data
        contentWidth: width
        contentHeight: canvas.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        NumberAnimation {
            id: relaxScroll
            target: body
            property: "contentY"
            duration: 500
            easing.type: Easing.OutCubic
        }

        // Brings the relax row into view once, after the frame that laid the dashboard out.
        Timer {
            interval: 0
            running: screen.page !== null && screen.page.relaxFocusPending && body.visible && body.height > 0
            onTriggered: {
                const target = screen.page.relaxTop(screen.wide) - 70;
                relaxScroll.to = Math.max(0, Math.min(target, body.contentHeight - body.height));
                relaxScroll.start();
                screen.page.relaxFocused();
            }
        }

        ForYouCanvas {
            id: canvas
            width: body.width
            page: screen.page
            wide: screen.wide
            d: screen.d
        }
    }

    RefreshBar {
        objectName: "forYouRefresh"
        width: parent.width
        tint: "white"
        active: screen.look === ForYouPage.Data && screen.page.refreshing
    }
}
