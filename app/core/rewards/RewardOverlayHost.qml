import QtQuick
import Velmora

// Wraps the content of every route and celebrates announced rewards above it, one list at a
// time in announcement order; each list gets a fresh celebration.
Item {
    id: host
    default property alias content: contentLayer.data

    RewardOverlayState {
        id: overlayState
    }

    Item {
        id: contentLayer
        anchors.fill: parent
    }

    Repeater {
        model: overlayState.active ? [overlayState.showingKey] : []
        delegate: RewardCelebration {
            width: host.width
            height: host.height
            objectName: "celebration"
            rewards: overlayState.showing
            onDone: overlayState.next()
        }
    }
}
