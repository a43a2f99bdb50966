import QtQuick
import Velmora

// Page dots: the current one in the muted blue, the others in the deep blue at 10 %.
Row {
    id: dots
    property int count: 0
    property int index: 0

    spacing: 11.2 * AppScale.factor

    Repeater {
        model: dots.count
        delegate: Rectangle {
            required property int index
            width: 11.2 * AppScale.factor
            height: width
            radius: width / 2
            color: index === dots.index ? AppColors.buttonMuted : ViewKit.withAlpha(AppColors.nautilus, 0.1)
        }
    }
}
