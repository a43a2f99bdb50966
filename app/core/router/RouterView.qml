pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Shows the router's page stack: the top page, and the page below it while a pushed page slides
// in or out. Pages of the tab area appear inside the app shell; framed pages sit in a centred
// column on wide windows.
Item {
    id: view
    required property AppRouter router

    Repeater {
        model: view.router

        delegate: Item {
            id: slot
            required property int index
            required property QtObject page
            required property url screen
            required property bool framed
            required property bool shell
            required property string path

            readonly property bool isTop: slot.index === view.router.depth - 1
            width: view.width
            height: view.height
            visible: slot.isTop || slot.index === view.router.depth - 2 && enter.running
            z: slot.index

            // Pushed pages slide in from the right; the first page just appears.
            NumberAnimation on x {
                id: enter
                from: slot.index > 0 ? view.width * 0.25 : 0
                to: 0
                duration: 220
                easing.type: Easing.OutCubic
            }
            NumberAnimation on opacity {
                from: slot.index > 0 ? 0 : 1
                to: 1
                duration: 220
            }

            Loader {
                anchors.fill: parent
                active: true
                sourceComponent: slot.shell ? shellPage : (slot.framed ? framedPage : plainPage)
            }

            Component {
                id: plainPage
                PageScreen {
                    page: slot.page
                    screen: slot.screen
                }
            }

            Component {
                id: framedPage
                FramedPage {
                    PageScreen {
                        page: slot.page
                        screen: slot.screen
                    }
                }
            }

            Component {
                id: shellPage
                AppShell {
                    path: slot.path
                    router: view.router
                    PageScreen {
                        page: slot.page
                        screen: slot.screen
                    }
                }
            }
        }
    }
}
