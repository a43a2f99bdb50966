import QtQuick
import Velmora

// Shows its content unchanged and plays `asset` in a loop behind it for as long as it exists.
// A sound that cannot play is simply silent.
Item {
    id: view
    property string asset: ""
    property real volume: 1
    default property alias content: layer.data

    LoopSoundPlayer {
        source: ViewKit.assetUrl(view.asset)
        volume: view.volume
    }
    Item {
        id: layer
        anchors.fill: parent
    }
}
