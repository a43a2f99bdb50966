import QtQuick
import Velmora
import Velmora.Onboarding

// The screen of "/onboarding": a two-slide pager, swipeable both ways.
Rectangle {
    id: screen
    property OnboardingPage page

    color: AppColors.paper

    ListView {
        id: pager
        objectName: "onboardingPager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // One entry a slide, each the page itself, so the delegate needs nothing from outside.
        model: screen.page ? [screen.page, screen.page] : []
        delegate: OnboardingSlide {
            required property var modelData
            required property int index
            width: ListView.view.width
            height: ListView.view.height
            page: modelData
            slideIndex: index
            // Only the slide on screen takes keys and taps: Tab never lands on the other one.
            enabled: index === modelData.current
            onNext: modelData.onNext()
            onStart: modelData.onStart()
        }

        function settled() {
            if (width > 0 && screen.page)
                screen.page.settle(Math.round(contentX / width));
        }
        onMovementEnded: settled()
        onWidthChanged: if (!move.running && screen.page) contentX = screen.page.current * width
    }

    NumberAnimation {
        id: move
        target: pager
        property: "contentX"
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: pager.settled()
    }

    Connections {
        target: screen.page
        function onMoveTo(page: int) {
            move.stop();
            move.from = pager.contentX;
            move.to = page * pager.width;
            move.start();
        }
    }
}
