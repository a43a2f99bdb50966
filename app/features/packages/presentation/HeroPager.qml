pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Packages

// The stacked home's hero area with the "mobile" promotions: the hero alone until promotions
// arrive, then a pager of the hero and one slide per promotion that turns every 5 s (not while
// dragged), tints the area behind the top bar with the slide's colour and shows page dots. The
// caller hands its hero and its top bar (which takes the colour to draw in as `tint`). Only the
// page in view takes Tab stops, and the pager holds still while one of its pages has the focus or
// the pointer is over it.
Item {
    id: pager
    objectName: "heroPagerView"
    property Item hero
    property Item topBar
    property real pagesTop: 0
    property real topInset: 0
    // Whether the pager is the screen's shown promotions view: only then are they fetched.
    property bool shown: true

    readonly property real s: AppScale.factor
    readonly property int count: source.promotions.length
    readonly property int pages: pager.count + 1
    readonly property real position: flick.width > 0 ? flick.contentX / flick.width : 0
    readonly property int current: Math.round(pager.position)
    readonly property var backdrop: pager.count > 0 ? source.backdropAt(Math.max(0, Math.min(pager.position, pager.count)))
                                                    : undefined
    readonly property var ink: source.inkOn(pager.backdrop)
    readonly property bool focusInside: pager.holds(pager.Window.activeFocusItem)

    function holds(item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === flick)
                return true;
        }
        return false;
    }

    function turnTo(page) {
        turn.to = page * flick.width;
        turn.restart();
    }

    PromotionsSource {
        id: source
        surface: "mobile"
        active: pager.shown
    }
    Binding {
        target: pager.hero
        property: "parent"
        value: heroSlot
    }
    Binding {
        target: pager.topBar
        property: "parent"
        value: barSlot
    }
    Binding {
        target: pager.topBar
        property: "tint"
        value: pager.ink
    }

    Rectangle {
        objectName: "heroBackdrop"
        y: -pager.topInset
        width: pager.width
        height: pager.height + pager.topInset
        color: pager.backdrop !== undefined ? pager.backdrop : "transparent"
    }
    Flickable {
        id: flick
        objectName: "heroPages"
        y: pager.pagesTop
        width: pager.width
        height: pager.height - pager.pagesTop
        contentWidth: pager.pages * width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: pager.count > 0
        onMovementEnded: {
            if (!turn.running)
                pager.turnTo(Math.round(contentX / width));
        }

        Row {
            Item {
                id: heroSlot
                width: flick.width
                height: flick.height
                enabled: pager.current === 0
            }
            Repeater {
                model: source.promotions
                delegate: PromoSlide {
                    required property var modelData
                    required property int index
                    enabled: pager.current === index + 1
                    width: flick.width
                    height: flick.height
                    promotion: modelData
                    onOpen: link => source.open(link)
                }
            }
        }
    }
    HoverHandler {
        id: hover
    }
    NumberAnimation {
        id: turn
        target: flick
        property: "contentX"
        duration: 450
        easing.type: Easing.InOutCubic
    }
    PromotionsTimer {
        objectName: "heroPagerTimer"
        interval: 5000
        // Stopped while dragged, while a page has the focus or while the pointer is over the pager;
        // starting again restarts the 5 s.
        running: pager.count > 0 && pager.visible && !flick.dragging && !pager.focusInside && !hover.hovered
        onTriggered: pager.turnTo((pager.current + 1) % pager.pages)
    }
    Item {
        id: barSlot
        width: pager.width
        height: pager.topBar ? pager.topBar.height : 0
    }
    Row {
        objectName: "heroDots"
        visible: pager.count > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4 * pager.s
        spacing: 6 * pager.s
        Repeater {
            model: pager.pages
            delegate: Rectangle {
                required property int index
                readonly property bool active: index === pager.current
                height: 6 * pager.s
                width: (active ? 18 : 6) * pager.s
                radius: height / 2
                color: pager.ink !== undefined ? pager.ink : AppColors.nautilus
                opacity: active ? 0.9 : 0.3
                Behavior on width { NumberAnimation { duration: 250 } }
                Behavior on color { ColorAnimation { duration: 250 } }
            }
        }
    }
}
