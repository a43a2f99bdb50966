import QtQuick
import Velmora
import Velmora.ForYou

// One day of the plan's strip: weekday (or "Today"), day of the month and a dot for an exam
// (accent) or for planned work.
ForYouAction {
    id: chip
    required property var modelData
    required property int index
    required property bool shown
    readonly property real s: AppScale.factor
    // White on the light palettes' ink; the dark palette's ink is light, so dark ink there.
    readonly property color shownInk: AppColors.onFill(AppColors.blackPearl)

    objectName: "dayChip" + index
    label: (modelData.label + " " + modelData.number).trim()
    width: 62 * s
    height: 74 * s
    ringRadius: 18 * s

    Rectangle {
        anchors.fill: parent
        radius: 18 * chip.s
        color: chip.shown ? AppColors.blackPearl : AppColors.openBook
    }
    Column {
        anchors.centerIn: parent
        spacing: 2 * chip.s
        FyText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.modelData.label
            st: AppText.sans(12, {weight: 500, color: chip.shown ? chip.shownInk : ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
        }
        FyText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.modelData.number
            st: AppText.display(20, {weight: 700, color: chip.shown ? chip.shownInk : AppColors.blackPearl})
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 6 * chip.s
            height: 6 * chip.s
            radius: 3 * chip.s
            // Hidden, the dot keeps its place, so every chip's label and number line up.
            opacity: chip.modelData.dot !== PlanPage.NoDot ? 1 : 0
            color: chip.modelData.dot === PlanPage.ExamDot ? AppColors.mustardMusketeers
                                                           : chip.shown ? chip.shownInk : AppColors.blackPearl
        }
    }
}
