pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Notifications

// The student's notifications: a read-only list in the order received, a note when there are
// none, the failure view with a retry, and a spinner until the first answer. On wide windows the
// shell's side navigation stands in for the top bar.
Rectangle {
    id: screen
    objectName: "notificationsScreen"
    property NotificationsPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : NotificationsPage.Loading
    readonly property var emptyStyle: AppText.sans(16, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    color: AppColors.paper

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        shellTab: true
        showBack: true
        showProfile: true
        onBack: screen.page.onBack()
        onProfile: screen.page.onProfile()
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Spinner {
            objectName: "notificationsSpinner"
            anchors.centerIn: parent
            size: 36
            color: AppColors.nautilus
            visible: screen.look === NotificationsPage.Loading
        }

        ErrorState {
            objectName: "notificationsError"
            anchors.fill: parent
            visible: screen.look === NotificationsPage.Failure
            message: screen.page ? screen.page.message : ""
            onRetry: screen.page.onRetry()
        }

        Column {
            objectName: "notificationsEmpty"
            anchors.centerIn: parent
            visible: screen.look === NotificationsPage.Empty
            spacing: 0

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220 * screen.s
                height: 220 * screen.s
                source: "qrc:/assets/images/empty_notifications.png"
                fillMode: Image.PreserveAspectFit
                visible: status === Image.Ready
            }
            AppLabel {
                objectName: "notificationsEmptyText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: AppStrings.youReAllCaughtUp
                textFormat: Text.PlainText
                font: screen.emptyStyle.font
                color: screen.emptyStyle.color
            }
        }

        ListView {
            id: list
            objectName: "notificationsList"
            FocusScroll.enabled: true
            anchors.fill: parent
            anchors.leftMargin: 16 * screen.s
            anchors.rightMargin: 16 * screen.s
            topMargin: 16 * screen.s
            bottomMargin: 24 * screen.s
            visible: screen.look === NotificationsPage.List
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: screen.page ? screen.page.rows : []

            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: list.width

                Item {
                    visible: entry.index > 0
                    width: parent.width
                    height: 32 * screen.s
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
                    }
                }
                NotificationTile {
                    objectName: "notificationTile" + entry.index
                    width: parent.width
                    title: entry.modelData.title
                    body: entry.modelData.body
                    avatar: entry.modelData.avatar
                    fallback: entry.modelData.fallback
                    unread: entry.modelData.unread
                }
            }
        }
    }
}
