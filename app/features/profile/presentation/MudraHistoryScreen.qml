pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// Every mudra earned or spent, in the order the server sent them, with a filter for credits or
// debits. The page fills the whole content area on every width.
Rectangle {
    id: screen
    objectName: "mudraHistoryScreen"
    property MudraHistoryPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : MudraHistoryPage.Loading
    readonly property int filter: screen.page ? screen.page.filter : MudraHistoryPage.All
    readonly property var titleStyle: AppText.display(24, {weight: 600, color: AppColors.blackPearl})
    readonly property var emptyStyle: AppText.sans(15, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6), lh: 22})

    color: AppColors.paper

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        showProfile: true
        onBack: screen.page.onBack()
        onProfile: screen.page.onProfile()
    }
    Text {
        id: title
        anchors.top: bar.bottom
        anchors.topMargin: 6 * screen.s
        x: 16 * screen.s
        width: parent.width - 32 * screen.s
        text: AppStrings.mudraHistory
        textFormat: Text.PlainText
        font: screen.titleStyle.font
        color: screen.titleStyle.color
    }
    // The filter chips: Left and Right move between them.
    Row {
        id: chips
        ArrowGroup.orientation: Qt.Horizontal
        anchors.top: title.bottom
        anchors.topMargin: 12 * screen.s
        x: 16 * screen.s
        spacing: 8 * screen.s
        MudraChip {
            objectName: "mudraFilterAll"
            label: AppStrings.all
            selected: screen.filter === MudraHistoryPage.All
            onTap: screen.page.onFilter(MudraHistoryPage.All)
        }
        MudraChip {
            objectName: "mudraFilterCredits"
            label: AppStrings.credits
            selected: screen.filter === MudraHistoryPage.Credits
            onTap: screen.page.onFilter(MudraHistoryPage.Credits)
        }
        MudraChip {
            objectName: "mudraFilterDebits"
            label: AppStrings.debits
            selected: screen.filter === MudraHistoryPage.Debits
            onTap: screen.page.onFilter(MudraHistoryPage.Debits)
        }
    }
    Item {
        anchors.top: chips.bottom
        anchors.topMargin: 12 * screen.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Spinner {
            anchors.centerIn: parent
            size: 36
            color: AppColors.nautilus
            visible: screen.look === MudraHistoryPage.Loading
        }
        ErrorState {
            objectName: "mudraHistoryError"
            anchors.fill: parent
            visible: screen.look === MudraHistoryPage.Failure
            message: screen.page ? screen.page.message : ""
            onRetry: screen.page.onRetry()
        }
        Text {
            objectName: "mudraHistoryEmpty"
            visible: screen.look === MudraHistoryPage.Empty || screen.look === MudraHistoryPage.NoMatch
            x: 16 * screen.s
            width: parent.width - 32 * screen.s
            text: screen.look === MudraHistoryPage.Empty ? AppStrings.noMudrasYetCheckInFinish : AppStrings.mudraNothingHereYet
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: screen.emptyStyle.font
            color: screen.emptyStyle.color
        }
        ListView {
            id: list
            objectName: "mudraHistoryList"
            FocusScroll.enabled: true
            anchors.fill: parent
            anchors.leftMargin: 16 * screen.s
            anchors.rightMargin: 16 * screen.s
            visible: screen.look === MudraHistoryPage.List
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: screen.page ? screen.page.rows : []
            delegate: Column {
                id: item
                required property var modelData
                required property int index
                width: list.width
                Rectangle {
                    width: parent.width
                    height: 1
                    visible: item.index > 0
                    color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
                }
                MudraRow {
                    objectName: "mudraRow" + item.index
                    width: parent.width
                    entry: item.modelData
                }
            }
        }
    }
}
