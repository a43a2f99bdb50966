import QtQuick
import Velmora

// One page of the router's stack. Pages of the tab area appear inside the app shell; framed
// pages sit in a centred column on wide windows. Pushed pages slide in from the right. A focus
// scope: the top slot holds the window's focus, and inside it the page's own focus (a viewer's
// document) keeps it, so the page's keys work from its first frame.
FocusScope {
    id: slot
    objectName: "routerSlot"
    required property int index
    required property QtObject page
    required property url screen
    required property bool framed
    required property bool shell
    required property string path
    required property bool isTop
    required property int depth
    // True while a pushed page slides in.
    readonly property bool entering: enter.running || fade.running
    // True while the top page slides in over this one (set by the view).
    property bool coveredWhileEntering: false

    anchors.fill: parent
    // The page below stays in sight while the pushed page slides in, but takes no keys or clicks.
    visible: slot.isTop || slot.index === slot.depth - 2 && slot.coveredWhileEntering
    enabled: slot.isTop
    focus: slot.isTop
    z: slot.index
    // Shown again after the page above it went, the page's focus returns to the control that had
    // it (a covered page is disabled and loses it).
    FocusKeeper.remember: true
    onIsTopChanged: if (slot.isTop) slot.FocusKeeper.restore()
    // A page that replaced the whole stack (after signing in or out, at a flow's end, on another
    // tab) puts the focus on its first control, so that it is never nowhere.
    Component.onCompleted: if (slot.index === 0) slot.FocusKeeper.enterNewPage()

    Keys.onPressed: event => {
        if (slot.index > 0 && AppContext.router.isBackKey(event.key, event.modifiers))
            event.accepted = AppContext.router.back(slot.page);
    }

    NumberAnimation on x {
        id: enter
        from: slot.index > 0 ? slot.width * 0.25 : 0
        to: 0
        duration: 220
        easing.type: Easing.OutCubic
    }
    NumberAnimation on opacity {
        id: fade
        from: slot.index > 0 ? 0 : 1
        to: 1
        duration: 220
    }

    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: slot.shell ? shellPage : (slot.framed ? framedPage : plainPage)
    }

    // Inline components read this page's values through `slot`, which qmllint 6.4 flags although
    // the engine resolves it.
    // qmllint disable unqualified
    Component {
        id: plainPage
        PageScreen {
            focus: true
            page: slot.page
            screen: slot.screen
        }
    }

    Component {
        id: framedPage
        FramedPage {
            PageScreen {
                focus: true
                page: slot.page
                screen: slot.screen
            }
        }
    }

    Component {
        id: shellPage
        AppShell {
            path: slot.path
            router: AppContext.router
            PageScreen {
                focus: true
                page: slot.page
                screen: slot.screen
            }
        }
    }
    // qmllint enable unqualified
}
