import QtQuick
import Velmora
import Velmora.Home

// The Learn tab's loader: the ten-lobed shape in the primary colour, one turn every 2 seconds for
// as long as it is shown.
LoaderPainter {
    id: loader
    width: 44 * AppScale.factor
    height: 44 * AppScale.factor
    color: AppColors.threeAmInShibuya

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 2000
        loops: Animation.Infinite
        running: loader.visible
    }
}
