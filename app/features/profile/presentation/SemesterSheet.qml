pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// Semester 1 to 8; the current one bold with a check, and the focus on it as the sheet opens. A
// row closes the sheet with its number.
Item {
    id: sheet
    objectName: "semesterSheet"
    required property EditDetailsPage page
    // The current semester's row, where the sheet opens (the sheet layer reads it).
    property Item initialFocus: null

    readonly property real s: AppScale.factor
    readonly property var rowStyle: AppText.sans(16, {color: AppColors.blackPearl})
    readonly property var currentStyle: AppText.sans(16, {weight: 700, color: AppColors.blackPearl})

    implicitHeight: column.implicitHeight + 20 * s

    MouseArea {
        anchors.fill: parent
    }
    // A radio list: Up and Down move between the semesters.
    Column {
        id: column
        ArrowGroup.orientation: Qt.Vertical
        y: 12 * sheet.s
        width: sheet.width
        Repeater {
            model: sheet.page ? sheet.page.semesterRows : []
            delegate: Tappable {
                id: row
                required property var modelData
                objectName: "semester_" + row.modelData.number
                width: column.width
                height: 52 * sheet.s
                label: row.modelData.label
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: row.modelData.current
                onTap: sheet.page.onSemesterChosen(row.modelData.number)
                Component.onCompleted: if (row.modelData.current) sheet.initialFocus = row
                Text {
                    x: 24 * sheet.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    readonly property var st: row.modelData.current ? sheet.currentStyle : sheet.rowStyle
                    font: st.font
                    color: st.color
                }
                Text {
                    visible: row.modelData.current
                    anchors.right: parent.right
                    anchors.rightMargin: 24 * sheet.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: ViewKit.glyph(0xE06C)
                    font.family: "Lucide"
                    font.pixelSize: Math.round(20 * sheet.s)
                    color: AppColors.blackPearl
                }
            }
        }
    }
}
