pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Subject

// Why a review is reported: one row per reason. A row hands its key to the page, which closes the
// sheet; closing it otherwise reports nothing.
Item {
    id: sheet
    objectName: "reportReasonSheet"
    required property SubjectPage page

    readonly property real s: AppScale.factor
    readonly property var questionStyle: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})
    readonly property var reasonStyle: AppText.sans(15, {color: AppColors.blackPearl})

    implicitHeight: column.implicitHeight + 24 * s

    Column {
        id: column
        y: 8 * sheet.s
        width: sheet.width

        Text {
            x: 24 * sheet.s
            width: sheet.width - 48 * sheet.s
            topPadding: 16 * sheet.s
            bottomPadding: 8 * sheet.s
            text: AppStrings.whyReportThisReview
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: sheet.questionStyle.font
            color: sheet.questionStyle.color
        }
        Repeater {
            model: sheet.page ? sheet.page.reportReasons : []
            delegate: Item {
                id: row
                required property var modelData
                objectName: "reason_" + modelData.key
                width: column.width
                height: 52 * sheet.s
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: row.modelData.label
                Keys.onReturnPressed: sheet.page.onReasonChosen(row.modelData.key)
                Keys.onSpacePressed: sheet.page.onReasonChosen(row.modelData.key)

                Rectangle {
                    anchors.fill: parent
                    color: AppColors.pressedOverlay
                    visible: mouse.pressed
                }
                Text {
                    x: 24 * sheet.s
                    width: parent.width - 48 * sheet.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: sheet.reasonStyle.font
                    color: sheet.reasonStyle.color
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sheet.page.onReasonChosen(row.modelData.key)
                }
                // The rows span the sheet: the ring keeps inside them.
                FocusRing {
                    inset: 2
                }
            }
        }
    }
}
