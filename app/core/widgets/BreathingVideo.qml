import QtQuick
import Velmora
import QtMultimedia

// The breathing video, looped with its sound, in a square of side `size` (unscaled). `phase`
// tells whether the person in it breathes in (true) or out; `fallback` shows when it cannot play.
Item {
    id: view
    property real size: 240
    property Component fallback: null

    signal phase(bool inhaling)

    width: size
    height: size

    BreathingPlayer {
        id: player
        // The cream ground would stand as a light box on the dark page: the dark palette has its own.
        source: ViewKit.assetUrl(AppColors.isDark ? "assets/video/breathing_dark.mp4" : "assets/video/breathing.mp4")
        videoOutput: output
        onPhase: inhaling => view.phase(inhaling)
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        visible: player.ready && !player.failed
        fillMode: VideoOutput.PreserveAspectFit
    }
    Loader {
        anchors.fill: parent
        active: player.failed && view.fallback !== null
        sourceComponent: view.fallback
    }
}
