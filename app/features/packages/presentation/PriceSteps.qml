pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Packages

// The bundle sizes of the current mode, side by side on a tinted strip; the size in force filled.
Rectangle {
    id: strip
    required property var steps
    signal pick(int size)

    readonly property real s: AppScale.factor

    implicitHeight: row.implicitHeight + 8 * s
    radius: 14 * s
    color: ViewKit.withAlpha(AppColors.nautilus, 0.06)

    Row {
        id: row
        x: 4 * strip.s
        y: 4 * strip.s
        width: strip.width - 8 * strip.s
        Repeater {
            id: repeater
            model: strip.steps.length
            delegate: PackAction {
                id: step
                required property int index
                readonly property var modelData: strip.steps[index]
                                                || ({size: 0, label: "", price: "", each: "", selected: false, enabled: false})
                objectName: "step_" + modelData.size
                readonly property color ink: modelData.selected ? AppColors.onFill(AppColors.nautilus)
                                                                : AppColors.blackPearl
                width: row.width / Math.max(1, repeater.count)
                implicitHeight: lines.implicitHeight + 16 * strip.s
                height: row.height
                enabled: modelData.enabled
                opacity: modelData.enabled || modelData.selected ? 1 : 0.45
                label: modelData.label
                checkable: true
                checked: modelData.selected
                ringRadius: 10 * strip.s
                onTap: strip.pick(modelData.size)

                Rectangle {
                    anchors.fill: parent
                    radius: 10 * strip.s
                    color: step.modelData.selected ? AppColors.nautilus : "transparent"
                    Behavior on color { ColorAnimation { duration: 180 } }
                }
                Column {
                    id: lines
                    x: 8 * strip.s
                    y: 8 * strip.s
                    width: step.width - 16 * strip.s
                    OneLine {
                        width: parent.width
                        Text {
                            text: step.modelData.label
                            textFormat: Text.PlainText
                            font: AppText.sans(12.5, {weight: 600}).font
                            color: step.ink
                        }
                    }
                    OneLine {
                        width: parent.width
                        Text {
                            text: step.modelData.price
                            textFormat: Text.PlainText
                            font: AppText.display(20, {weight: 700}).font
                            color: step.ink
                        }
                    }
                    OneLine {
                        width: parent.width
                        Text {
                            text: step.modelData.each
                            textFormat: Text.PlainText
                            font: AppText.sans(11.5, {weight: 500}).font
                            color: step.ink
                        }
                    }
                }
            }
        }
    }
    Binding {
        target: row
        property: "height"
        value: {
            let h = 0;
            for (let i = 0; i < repeater.count; ++i)
                h = Math.max(h, repeater.itemAt(i) ? repeater.itemAt(i).implicitHeight : 0);
            return h;
        }
    }
}
