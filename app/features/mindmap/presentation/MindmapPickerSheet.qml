pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Mindmap

// The unit's mind maps, one row each with its title and duration; a tap (or Enter or Space) on a
// row picks that map and closes the sheet.
Item {
    id: sheet
    objectName: "mindmapPickerSheet"
    required property MindmapPickerChoice choice
    signal close

    readonly property real s: AppScale.factor
    readonly property var headingStyle: AppText.display(22, {weight: 700, lh: 30, color: AppColors.blackPearl})
    readonly property var titleStyle: AppText.sans(15, {weight: 600, lh: 22, color: AppColors.blackPearl})
    readonly property var durationStyle: AppText.sans(13, {weight: 400, height: 1.27, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    implicitHeight: column.implicitHeight + 20 * sheet.s + 12 * sheet.s

    Column {
        id: column
        x: 20 * sheet.s
        y: 20 * sheet.s
        width: sheet.width - 40 * sheet.s

        Text {
            objectName: "mindmapPickerHeading"
            width: column.width
            text: AppStrings.mindMaps
            textFormat: Text.PlainText
            font: sheet.headingStyle.font
            color: sheet.headingStyle.color
            lineHeight: sheet.headingStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item {
            width: 1
            height: 12 * sheet.s
        }

        Repeater {
            // The choice can go before the sheet has finished closing.
            model: sheet.choice ? sheet.choice.items : []

            delegate: Item {
                id: entry
                required property var modelData
                required property int index
                width: column.width
                height: row.height + 8 * sheet.s

                Rectangle {
                    id: row
                    objectName: "mindmapPickerRow" + entry.index
                    width: parent.width
                    height: Math.max(title.implicitHeight, 20 * sheet.s) + 28 * sheet.s
                    radius: 14 * sheet.s
                    color: AppColors.openBook
                    activeFocusOnTab: true
                    focus: entry.index === 0
                    Accessible.role: Accessible.Button
                    Accessible.name: entry.modelData.title
                    Keys.onReturnPressed: entry.pick()
                    Keys.onEnterPressed: entry.pick()
                    Keys.onSpacePressed: entry.pick()

                    Text {
                        id: icon
                        x: 16 * sheet.s
                        anchors.verticalCenter: parent.verticalCenter
                        text: ViewKit.glyph(0xE425)
                        font.family: "Lucide"
                        font.pixelSize: Math.max(1, Math.round(20 * sheet.s))
                        color: AppColors.blackPearl
                    }
                    Text {
                        id: title
                        objectName: "mindmapPickerTitle"
                        x: icon.x + 20 * sheet.s + 12 * sheet.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width - x - 16 * sheet.s - (duration.visible ? duration.implicitWidth + 12 * sheet.s : 0)
                        text: entry.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: sheet.titleStyle.font
                        color: sheet.titleStyle.color
                        lineHeight: sheet.titleStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                    Text {
                        id: duration
                        objectName: "mindmapPickerDuration"
                        anchors.right: parent.right
                        anchors.rightMargin: 16 * sheet.s
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.modelData.duration !== ""
                        text: entry.modelData.duration
                        textFormat: Text.PlainText
                        font: sheet.durationStyle.font
                        color: sheet.durationStyle.color
                    }
                    FocusRing {
                        radius: row.radius
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: entry.pick()
                    }
                }

                function pick() {
                    sheet.choice.choose(entry.index);
                    sheet.close();
                }
            }
        }
    }
}
