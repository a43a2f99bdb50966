import QtQuick
import Velmora

// Page dots: the current one in the muted blue, the others in the deep blue at 10 %.
Row {
    id: dots
    property int count: 0
    property int index: 0

    spacing: 11.2 * AppScale.factor

    Repeater {
        // One flag a dot: whether it is the current one.
        model: Array.from({length: Math.max(0, dots.count)}, (_, i) => i === dots.index)
        delegate: Rectangle {
            required property bool modelData
            width: 11.2 * AppScale.factor
            height: width
            radius: width / 2
            color: modelData ? AppColors.buttonMuted : ViewKit.withAlpha(AppColors.nautilus, 0.1)
        }
    }
}
