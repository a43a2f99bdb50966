import QtQuick
import Velmora

// The "what's new" sheet's content: version chip, title and one row per bullet, then "Got it".
// Texts are the release's own, in English in every language. Emits `close` on "Got it".
Flickable {
    id: sheet
    property string version: ""
    property string title: ""
    property list<string> bullets: []
    signal close

    readonly property real k: AppScale.factor
    readonly property color ink: AppColors.blackPearl
    readonly property color chipFill: AppColors.mustardMusketeers
    readonly property var chipStyle: AppText.sans(12, {weight: 600, color: ink})
    readonly property var titleStyle: AppText.display(26, {weight: 700, lh: 32, color: ink})
    readonly property var bulletStyle: AppText.sans(15, {weight: 400, lh: 22, color: ViewKit.withAlpha(ink, 0.7)})

    implicitHeight: column.implicitHeight + 52 * k
    contentWidth: width
    contentHeight: implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: 28 * sheet.k
        y: 28 * sheet.k
        width: sheet.width - 56 * sheet.k

        Rectangle {
            objectName: "versionChip"
            visible: sheet.version !== ""
            width: chipText.implicitWidth + 24 * sheet.k
            height: chipText.implicitHeight + 10 * sheet.k
            radius: 20 * sheet.k
            color: ViewKit.withAlpha(sheet.chipFill, 0.2)
            Text {
                id: chipText
                anchors.centerIn: parent
                text: "Version " + sheet.version
                textFormat: Text.PlainText
                font: sheet.chipStyle.font
                color: sheet.chipStyle.color
            }
        }
        Item { width: 1; height: 12 * sheet.k }
        Text {
            objectName: "whatsNewTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.title !== "" ? sheet.title : "What's new"
            textFormat: Text.PlainText
            font: sheet.titleStyle.font
            color: sheet.titleStyle.color
            lineHeight: sheet.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: 18 * sheet.k }
        Column {
            width: parent.width
            spacing: 14 * sheet.k
            Repeater {
                model: sheet.bullets
                delegate: WhatsNewBullet {
                    required property string modelData
                    width: parent ? parent.width : 0
                    text: modelData
                }
            }
        }
        Item { width: 1; height: 10 * sheet.k }
        PillButton {
            objectName: "gotIt"
            width: parent.width
            height: 52 * sheet.k
            label: "Got it"
            onTap: sheet.close()
        }
    }
}
