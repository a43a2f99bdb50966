import QtQuick
import Velmora
import Velmora.Home

// A subject of the suggest sheet: the check box, the name and, for a subject already offered or
// asked for, its label. Locked rows are dim and take no taps; the others toggle with a tap or with
// Enter or Space.
Item {
    id: row
    property string name: ""
    property bool ticked: false
    property bool locked: false
    property int label: SuggestCourseSheetState.NoLabel
    signal tap

    readonly property real s: AppScale.factor
    readonly property color lockedFill: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
    readonly property var nameStyle: AppText.sans(15, {weight: 600, lh: 22,
                                                      color: row.locked ? ViewKit.withAlpha(AppColors.blackPearl, 0.4) : AppColors.blackPearl})
    readonly property var labelStyle: AppText.sans(12, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    implicitHeight: box.height + 8 * s
    activeFocusOnTab: !row.locked
    Accessible.role: Accessible.CheckBox
    Accessible.name: row.name
    Accessible.checkable: true
    Accessible.checked: row.ticked
    Keys.onReturnPressed: if (!row.locked) row.tap()
    Keys.onEnterPressed: if (!row.locked) row.tap()
    Keys.onSpacePressed: if (!row.locked) row.tap()

    Rectangle {
        id: box
        width: parent.width
        height: Math.max(24 * row.s, nameText.implicitHeight) + 24 * row.s
        radius: 14 * row.s
        color: AppColors.openBook
        border.width: row.ticked && !row.locked ? 1.5 * row.s : 0
        border.color: AppColors.nautilus

        Rectangle {
            id: check
            objectName: "subjectCheck"
            x: 14 * row.s
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * row.s
            height: 24 * row.s
            radius: 6 * row.s
            border.width: 1.5 * row.s
            border.color: row.locked ? row.lockedFill : AppColors.blackPearl
            color: !row.ticked ? AppColors.paper : (row.locked ? row.lockedFill : AppColors.blackPearl)

            Text {
                anchors.centerIn: parent
                visible: row.ticked
                text: ViewKit.glyph(57452)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(16 * row.s))
                color: "white"
            }
        }
        Text {
            id: nameText
            objectName: "subjectName"
            x: check.x + check.width + 14 * row.s
            anchors.verticalCenter: parent.verticalCenter
            width: tag.x - x - (tag.text !== "" ? 8 * row.s : 0)
            wrapMode: Text.Wrap
            text: row.name
            textFormat: Text.PlainText
            font: row.nameStyle.font
            color: row.nameStyle.color
            lineHeight: row.nameStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            id: tag
            objectName: "subjectLabel"
            x: box.width - 14 * row.s - width
            anchors.verticalCenter: parent.verticalCenter
            text: row.label === SuggestCourseSheetState.OnVelmora ? AppStrings.onVelmora
                : row.label === SuggestCourseSheetState.Requested ? AppStrings.requested : ""
            textFormat: Text.PlainText
            font: row.labelStyle.font
            color: row.labelStyle.color
        }
    }
    MouseArea {
        anchors.fill: box
        enabled: !row.locked
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tap()
    }
    FocusRing {
        target: box
        radius: 14 * row.s
    }
}
