pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Onboarding

// The self-paging sign-in hero: four slides, moving on every 4 seconds, swipeable, with page dots.
// It holds still while the pointer is over it or a control in it has the focus.
// Without `carouselHeight` it takes the height it is given.
//
// Where the pager stands is `position`, in slides; at rest the pager's offset is always
// `position` times its width and every slide is exactly that wide, so a resize keeps the current
// slide whole and in place. Between moves nothing changes, so nothing is drawn.
Item {
    id: carousel
    property real carouselHeight: -1
    property real dotsBottom: 24 * AppScale.factor
    readonly property int index: ticker.index
    // The pager's place, in slides: whole at rest, in between while it moves.
    property real position: 0
    readonly property bool focusInside: carousel.holds(carousel.Window.activeFocusItem)

    function holds(item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === carousel)
                return true;
        }
        return false;
    }

    implicitHeight: carouselHeight >= 0 ? carouselHeight : 0
    clip: true

    AutoHeroCarouselState {
        id: ticker
        attached: pager.width > 0 && row.count > 0
        paused: hover.hovered || carousel.focusInside
        onAdvance: page => carousel.moveTo(page, 400)
    }

    function moveTo(page: int, duration: int) {
        slide.stop();
        slide.from = carousel.position;
        slide.to = page;
        slide.duration = duration;
        slide.start();
    }

    // A swipe moves one slide on in its direction once it has gone a tenth of the width; a shorter
    // one springs back.
    function endSwipe() {
        if (pager.width <= 0)
            return;
        const at = pager.contentX / pager.width;
        const moved = at - ticker.index;
        const target = Math.max(0, Math.min(row.count - 1, ticker.index + (moved > 0.1 ? 1 : (moved < -0.1 ? -1 : 0))));
        carousel.position = at;
        carousel.moveTo(target, 250);
    }

    Flickable {
        id: pager
        objectName: "heroPager"
        anchors.fill: parent
        contentWidth: pager.width * row.count
        contentHeight: pager.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // The pager follows the finger and then moves whole slides itself: it is never flung.
        maximumFlickVelocity: 0
        onDraggingChanged: {
            if (pager.dragging)
                slide.stop();
            else
                carousel.endSwipe();
        }

        Row {
            Repeater {
                id: row
                model: ticker.slides
                delegate: HeroCarousel {
                    required property var modelData
                    objectName: "heroSlide" + modelData.page
                    width: pager.width
                    height: pager.height
                    title: modelData.title
                    subtitle: modelData.text
                    index: modelData.page
                }
            }
        }
    }

    // Outside a swipe the offset follows the position, whatever the width.
    Binding {
        target: pager
        property: "contentX"
        value: carousel.position * pager.width
        when: !pager.dragging
        restoreMode: Binding.RestoreNone
    }

    NumberAnimation {
        id: slide
        target: carousel
        property: "position"
        easing.type: Easing.InOutQuad
        onFinished: ticker.settle(Math.round(carousel.position))
    }

    HoverHandler {
        id: hover
    }

    CarouselDots {
        objectName: "heroDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: carousel.dotsBottom
        count: ticker.count
        index: ticker.index
    }
}
