pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// Every payment, in the order the server sent them; a row opens its receipt.
Rectangle {
    id: screen
    objectName: "paymentHistoryScreen"
    property PaymentHistoryPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : PaymentHistoryPage.Loading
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
        x: 24 * screen.s
        width: parent.width - 48 * screen.s
        bottomPadding: 12 * screen.s
        text: AppStrings.paymentHistory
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
            visible: screen.look === PaymentHistoryPage.Loading
        }
        ErrorState {
            objectName: "paymentHistoryError"
            anchors.fill: parent
            visible: screen.look === PaymentHistoryPage.Failure
            message: screen.page ? screen.page.message : ""
            onRetry: screen.page.onRetry()
        }
        Text {
            objectName: "paymentHistoryEmpty"
            visible: screen.look === PaymentHistoryPage.Empty
            x: 24 * screen.s
            width: parent.width - 48 * screen.s
            text: AppStrings.thereSNothingHereJustYet2
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: screen.emptyStyle.font
            color: screen.emptyStyle.color
        }
        ListView {
            id: list
            objectName: "paymentHistoryList"
            // The list clips: it spans the window's width and reaches into the title's padding,
            // so a row's focus ring stays whole.
            anchors.fill: parent
            anchors.topMargin: -8 * screen.s
            topMargin: 8 * screen.s
            bottomMargin: 24 * screen.s
            visible: screen.look === PaymentHistoryPage.List
            clip: true
            FocusScroll.enabled: true
            spacing: 10 * screen.s
            boundsBehavior: Flickable.StopAtBounds
            model: screen.page ? screen.page.rows : []
            delegate: PaymentTile {
                required property var modelData
                required property int index
                objectName: "paymentTile" + index
                x: 24 * screen.s
                width: list.width - 48 * screen.s
                payment: modelData
                onTap: screen.page.onOpen(index)
            }
        }
    }
}
