import QtQuick
import QtQuick.Controls.Basic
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

    // Inline components cannot see this file's ids: the entry reads the singletons itself.
    component Entry: MenuItem {
        id: entry
        height: 48
        font: AppText.sans(14).font
        contentItem: Text {
            text: entry.text
            textFormat: Text.PlainText
            font: entry.font
            color: AppColors.blackPearl
            verticalAlignment: Text.AlignVCenter
            leftPadding: 4 * AppScale.factor
        }
        background: Rectangle {
            color: entry.highlighted ? AppColors.pressedOverlay : "transparent"
        }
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
        Entry {
            objectName: "reportReviewEntry"
            text: AppStrings.reportReview
            onTriggered: button.report()
        }
        Entry {
            objectName: "blockStudentEntry"
            text: AppStrings.blockStudent
            onTriggered: button.block()
        }
    }
}
