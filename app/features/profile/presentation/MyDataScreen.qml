pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// The personal data the service holds, by category: tick and delete, what is kept anyway, and
// deleting the whole account. Both deletions ask first.
Rectangle {
    id: screen
    objectName: "myDataScreen"
    property MyDataPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : MyDataPage.Loading
    readonly property bool busy: screen.page !== null && screen.page.busy
    readonly property var titleStyle: AppText.display(24, {weight: 600, color: AppColors.blackPearl})
    readonly property var headingStyle: AppText.sans(17, {weight: 600, color: AppColors.blackPearl, lh: 22})
    readonly property var bodyStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7), lh: 20})
    readonly property var noticeStyle: AppText.sans(13, {color: AppColors.blackPearl, lh: 18})

    color: AppColors.paper

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        onBack: screen.page.onBack()
    }
    Text {
        id: title
        anchors.top: bar.bottom
        x: 24 * screen.s
        width: parent.width - 48 * screen.s
        bottomPadding: 12 * screen.s
        text: AppStrings.myData
        textFormat: Text.PlainText
        font: screen.titleStyle.font
        color: screen.titleStyle.color
    }
    Item {
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Spinner {
            anchors.centerIn: parent
            size: 36
            color: AppColors.nautilus
            visible: screen.look === MyDataPage.Loading
        }
        ErrorState {
            objectName: "myDataError"
            anchors.fill: parent
            visible: screen.look === MyDataPage.Failure
            message: screen.page ? screen.page.message : ""
            onRetry: screen.page.onRetry()
        }
        Flickable {
            id: flick
            anchors.fill: parent
            visible: screen.look === MyDataPage.Data
            contentWidth: width
            contentHeight: column.height + 32 * screen.s
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            FocusScroll.enabled: true
            // A tick rebuilds the tiles.
            FocusKeeper.enabled: true

            Column {
                id: column
                x: 24 * screen.s
                width: flick.width - 48 * screen.s
                spacing: 12 * screen.s

                Text {
                    width: parent.width
                    text: AppStrings.thisIsTheDataVelmoraHolds
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.bodyStyle.font
                    color: screen.bodyStyle.color
                }
                Repeater {
                    model: screen.page ? screen.page.categories : []
                    delegate: CategoryTile {
                        required property var modelData
                        required property int index
                        objectName: "category_" + (modelData.id ?? index)
                        width: column.width
                        category: modelData
                        inert: screen.busy
                        onTap: screen.page.onToggle(modelData.id)
                    }
                }
                PillButton {
                    objectName: "deleteSelected"
                    width: parent.width
                    label: AppStrings.deleteSelected
                    busy: screen.busy
                    readonly property bool enabledNow: screen.page !== null && screen.page.canDeleteSelected
                    opacity: enabledNow || screen.busy ? 1 : 0.45
                    onTap: if (enabledNow) screen.page.onDeleteSelected()
                }
                Text {
                    objectName: "myDataNotice"
                    width: parent.width
                    visible: text !== ""
                    text: screen.page ? screen.page.notice : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.noticeStyle.font
                    color: screen.noticeStyle.color
                }
                Text {
                    width: parent.width
                    topPadding: 12 * screen.s
                    text: AppStrings.whatWeKeep
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.headingStyle.font
                    color: screen.headingStyle.color
                }
                Text {
                    objectName: "myDataRetained"
                    width: parent.width
                    text: screen.page ? screen.page.retained : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.bodyStyle.font
                    color: screen.bodyStyle.color
                }
                Text {
                    width: parent.width
                    topPadding: 12 * screen.s
                    text: AppStrings.deleteMyAccount
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.headingStyle.font
                    color: screen.headingStyle.color
                }
                Text {
                    width: parent.width
                    text: AppStrings.removesYourProfileMudrasCoursesAnd
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.bodyStyle.font
                    color: screen.bodyStyle.color
                }
                PillButton {
                    objectName: "deleteAccount"
                    width: parent.width
                    label: AppStrings.deleteMyAccount
                    outlined: true
                    opacity: screen.busy ? 0.45 : 1
                    onTap: if (!screen.busy) screen.page.onDeleteAccount()
                }
            }
        }
    }
    ConfirmDialog {
        objectName: "myDataConfirm"
        anchors.fill: parent
        visible: screen.page !== null && screen.page.confirming !== MyDataPage.NoQuestion
        title: screen.page ? screen.page.confirmTitle : ""
        body: screen.page ? screen.page.confirmBody : ""
        confirmLabel: screen.page ? screen.page.confirmLabel : ""
        onAnswered: yes => screen.page.onConfirmAnswered(yes)
    }
}
