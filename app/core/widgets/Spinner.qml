import QtQuick
import Velmora

// The rotating loader: one clockwise turn every 900 ms, for as long as it is shown.
Text {
    id: spinner
    property real size: 24

    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    text: ViewKit.glyph(57610)
    font.family: "Lucide"
    font.pixelSize: Math.max(1, Math.round(size))
    color: AppColors.blackPearl

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }
}
