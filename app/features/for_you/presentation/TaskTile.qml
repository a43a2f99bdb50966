import QtQuick
import Velmora

// One planned activity: its icon in a circle, the title over the course line, and a chevron.
// The whole card, its bottom gap included, takes the tap.
ForYouAction {
    id: tile
    required property var modelData
    required property int index
    readonly property real s: AppScale.factor

    objectName: "planTask" + index
    label: modelData.title
    height: card.height
    ringRadius: 16 * s

    Rectangle {
        id: card
        width: parent.width
        height: Math.max(40 * tile.s, texts.implicitHeight) + 24 * tile.s
        radius: 16 * tile.s
        color: AppColors.openBook

        Rectangle {
            id: iconCircle
            x: 14 * tile.s
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * tile.s
            height: 40 * tile.s
            radius: 20 * tile.s
            color: AppColors.paper
            Text {
                anchors.centerIn: parent
                text: tile.modelData.icon
                font.family: "Lucide"
                font.pixelSize: Math.round(19 * tile.s)
                color: AppColors.blackPearl
            }
        }
        Column {
            id: texts
            anchors.left: iconCircle.right
            anchors.leftMargin: 12 * tile.s
            anchors.right: chevron.left
            anchors.rightMargin: 8 * tile.s
            anchors.verticalCenter: parent.verticalCenter
            FyText {
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: tile.modelData.title
                st: AppText.sans(15, {weight: 600, color: AppColors.blackPearl})
            }
            FyText {
                objectName: "planTaskLine"
                width: parent.width
                // The Hindi and Telugu forms put the minutes on a line of their own, under the course.
                maximumLineCount: tile.modelData.line.indexOf("\n") >= 0 ? 2 : 1
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                text: tile.modelData.line
                st: AppText.sans(13, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
            }
        }
        FyGlyph {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 14 * tile.s
            anchors.verticalCenter: parent.verticalCenter
            size: 22 * tile.s
            code: 0xE06F
        }
    }
}
