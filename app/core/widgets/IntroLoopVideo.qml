import QtQuick
import Velmora
import QtMultimedia

// A muted video played once, then looped from `loopFrom` to its end, covering its space. The
// still `fallbackImage` replaces it when it cannot play; only the background shows before.
Item {
    id: view
    property string asset: "assets/video/payment_success.mp4"
    property string fallbackImage: "assets/images/payment_success.png"
    property int loopFrom: 4040
    property color background: "white"
    // Alignment coordinates, -1 to 1 (0, -0.1: centred, a little above the middle).
    property real alignX: 0
    property real alignY: -0.1

    clip: true

    IntroLoopPlayer {
        id: player
        source: ViewKit.assetUrl(view.asset)
        loopFrom: view.loopFrom
        videoOutput: output
    }

    Rectangle {
        anchors.fill: parent
        color: view.background
    }
    Image {
        objectName: "fallback"
        visible: player.failed
        source: player.failed ? ViewKit.assetUrl(view.fallbackImage) : ""
        readonly property real k: implicitWidth > 0 ? Math.max(view.width / implicitWidth, view.height / implicitHeight) : 1
        width: implicitWidth * k
        height: implicitHeight * k
        x: (view.width - width) * (view.alignX + 1) / 2
        y: (view.height - height) * (view.alignY + 1) / 2
    }
    VideoOutput {
        id: output
        visible: player.ready
        readonly property real k: sourceRect.width > 0 ? Math.max(view.width / sourceRect.width, view.height / sourceRect.height) : 1
        width: sourceRect.width > 0 ? sourceRect.width * k : view.width
        height: sourceRect.height > 0 ? sourceRect.height * k : view.height
        x: (view.width - width) * (view.alignX + 1) / 2
        y: (view.height - height) * (view.alignY + 1) / 2
        fillMode: VideoOutput.Stretch
    }
}
