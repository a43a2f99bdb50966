import QtQuick
import Velmora

// The menu of a review by someone else: report it, or block its author.
Item {
    id: button
    signal report
    signal block

    readonly property real s: AppScale.factor

    width: 32 * s
    height: 32 * s
    activeFocusOnTab: true
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: AppStrings.reportReview + ", " + AppStrings.blockStudent
    Keys.onReturnPressed: menu.open()
    Keys.onEnterPressed: menu.open()
    Keys.onSpacePressed: menu.open()

    Text {
        anchors.centerIn: parent
        text: ViewKit.glyph(57526)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(18 * button.s))
        color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.open()
    }
    FocusRing {
        controlRadius: button.width / 2
    }

    OverlayMenu {
        id: menu
        objectName: "reviewMenu"
        opener: button
        y: button.height
        x: button.width - width
        background: Rectangle {
            implicitWidth: 220 * button.s
            color: AppColors.paper
            radius: 4 * button.s
            border.color: AppColors.tabDivider
        }
        MenuEntry {
            objectName: "reportReviewEntry"
            text: AppStrings.reportReview
            onTriggered: button.report()
        }
        MenuEntry {
            objectName: "blockStudentEntry"
            text: AppStrings.blockStudent
            onTriggered: button.block()
        }
    }
}
