import QtQuick
import Velmora

// One statistic: its badge, and beside it its value over its label, shrunk as a whole to fit
// the room up to `textRight`.
Item {
    id: stat
    required property string preset
    required property string value
    required property string label
    required property real badgeX
    required property real textX
    required property real textRight
    readonly property real s: AppScale.factor

    MetricBadge {
        x: stat.badgeX
        width: 40 * stat.s
        height: 40 * stat.s
        preset: stat.preset
    }
    Column {
        id: texts
        x: stat.textX
        y: 0.05
        transformOrigin: Item.TopLeft
        scale: Math.min(1, Math.max(0, stat.textRight - stat.textX) / Math.max(1, implicitWidth))
        FyText {
            text: stat.value
            st: AppText.sans(15.2, {weight: 500, color: AppColors.blackPearl})
        }
        FyText {
            text: stat.label
            st: AppText.sans(13.3, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)})
        }
    }
}
