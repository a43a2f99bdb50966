pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.ForYou

// "My progress": the series chips above the bar chart of the selected series.
Column {
    id: card
    required property ForYouPage page
    readonly property real s: AppScale.factor

    spacing: 16 * s

    ListView {
        objectName: "seriesChips"
        width: card.width
        height: 36 * card.s
        orientation: ListView.Horizontal
        spacing: 8 * card.s
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: card.page ? card.page.seriesChips : []
        delegate: ForYouAction {
            id: chip
            required property var modelData
            objectName: "seriesChip_" + modelData.key
            label: modelData.label
            width: caption.implicitWidth + 32 * card.s
            height: 36 * card.s
            ringRadius: 26 * card.s
            onTap: card.page.onSeries(modelData.key)
            Rectangle {
                anchors.fill: parent
                radius: 26 * card.s
                color: chip.modelData.selected ? AppColors.blackPearl : AppColors.openBook
            }
            FyText {
                id: caption
                anchors.centerIn: parent
                text: chip.modelData.label
                st: AppText.sans(13, {weight: 600, color: chip.modelData.selected ? AppColors.onFill(AppColors.blackPearl) : AppColors.blackPearl})
            }
        }
    }

    ProgressChartPlot {
        objectName: "progressChart"
        width: card.width
        height: implicitHeight
        days: card.page ? card.page.chartDays : []
        values: card.page ? card.page.chartValues : []
    }
}
