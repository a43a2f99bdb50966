import QtQuick
import Velmora

// A thin progress bar: `percent` of its width filled in the accent colour, the fill kept within
// the bar.
Rectangle {
    id: bar
    required property int percent

    height: 4 * AppScale.factor
    radius: 2 * AppScale.factor
    color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.05)

    Rectangle {
        objectName: "fill"
        width: bar.width * Math.max(0, Math.min(1, bar.percent / 100))
        height: parent.height
        radius: parent.radius
        color: AppColors.mustardMusketeers
    }
}
