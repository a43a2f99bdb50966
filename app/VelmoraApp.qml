import QtQuick
import Velmora

// The root view: the routed pages, each inside the scale host and the reward overlay, with the
// modal sheets and the snack bars on top.
Item {
    id: root
    objectName: "velmoraApp"
    // The sheet and snack-bar layers are made once the first frame is on screen (the start-up
    // sets this): the splash shows neither, and a sheet or a message asked for before then shows
    // as soon as they are made.
    property bool layersReady: false

    ScaleHost {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: AppTheme.current.pageBackground
        }

        RewardOverlayHost {
            id: pages
            anchors.fill: parent
            bus: AppContext.rewards

            RouterView {
                anchors.fill: parent
                router: AppContext.router
            }
        }

        // The sheet layer reaches `pages`, which qmllint 6.4 flags although the engine resolves it.
        // qmllint disable unqualified
        Loader {
            anchors.fill: parent
            active: root.layersReady
            sourceComponent: Item {
                ModalSheetLayer {
                    host: AppContext.sheets
                    covers: pages
                }

                SnackBar {
                    host: AppContext.messenger
                }
            }
        }
        // qmllint enable unqualified
    }
}
