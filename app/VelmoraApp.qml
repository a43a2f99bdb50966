import QtQuick
import Velmora

// The root view: the routed pages, each inside the scale host and the reward overlay, with the
// modal sheets and the snack bars on top.
Item {
    id: root
    objectName: "velmoraApp"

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

        ModalSheetLayer {
            host: AppContext.sheets
            covers: pages
        }

        SnackBar {
            host: AppContext.messenger
        }
    }
}
