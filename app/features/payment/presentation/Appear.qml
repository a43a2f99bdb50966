import QtQuick
import Velmora.Payment

// An entrance: after the first frame and `delay` ms, the content comes from `fromX`, `fromY`
// (fractions of its own size) into place and fades in. A view gone before then stays as it was.
Item {
    id: appear
    property real fromX: 0
    property real fromY: 0
    property int delay: 0
    property bool shown: false
    // The delay is counting (the first frame has been drawn).
    readonly property bool counting: timer.running
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Timer {
        id: timer
        interval: appear.delay
        onTriggered: appear.shown = true
    }
    FirstFrame {
        id: firstFrame
        onDrawnChanged: {
            if (firstFrame.drawn)
                timer.start();
        }
    }

    Item {
        id: holder
        width: appear.width
        height: appear.height
        opacity: appear.shown ? 1 : 0
        transform: Translate {
            x: appear.shown ? 0 : appear.fromX * appear.width
            y: appear.shown ? 0 : appear.fromY * appear.height
            Behavior on x {
                NumberAnimation {
                    duration: 650
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on y {
                NumberAnimation {
                    duration: 650
                    easing.type: Easing.OutCubic
                }
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 550
                easing.type: Easing.OutQuad
            }
        }
    }
}
