pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Support

// The support inbox: the thread list, and on a wide window the selected chat beside it (or a
// note asking to pick a team).
Rectangle {
    id: screen
    objectName: "supportScreen"
    property SupportPage page

    readonly property real s: AppScale.factor
    readonly property bool wide: Adaptive.isWide
    readonly property int look: screen.page ? screen.page.look : SupportPage.Loading
    readonly property var noteStyle: AppText.sans(16, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    color: AppColors.paper

    Item {
        id: listPane
        width: screen.wide ? 380 * screen.s : parent.width
        height: parent.height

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
                objectName: "supportSpinner"
                anchors.centerIn: parent
                size: 36
                color: AppColors.nautilus
                visible: screen.look === SupportPage.Loading
            }
            ErrorState {
                objectName: "supportError"
                anchors.fill: parent
                visible: screen.look === SupportPage.Failure
                message: screen.page ? screen.page.message : ""
                onRetry: screen.page.onRetry()
            }
            Column {
                objectName: "supportEmpty"
                anchors.centerIn: parent
                visible: screen.look === SupportPage.Empty
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220 * screen.s
                    height: 220 * screen.s
                    source: "qrc:/assets/images/empty_support.png"
                    fillMode: Image.PreserveAspectFit
                    visible: status === Image.Ready
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: AppStrings.noConversationsYet
                    textFormat: Text.PlainText
                    font: screen.noteStyle.font
                    color: screen.noteStyle.color
                }
            }
            ListView {
                id: list
                objectName: "supportThreads"
                FocusScroll.enabled: true
                anchors.fill: parent
                visible: screen.look === SupportPage.Data
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: screen.page ? screen.page.threads : []
                delegate: Column {
                    id: entry
                    required property var modelData
                    required property int index
                    width: list.width
                    Rectangle {
                        visible: entry.index > 0
                        width: parent.width
                        height: 1
                        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
                    }
                    ThreadRow {
                        objectName: "supportThread_" + entry.modelData.id
                        width: parent.width
                        thread: entry.modelData
                        selected: screen.wide && screen.page !== null && screen.page.selectedId === entry.modelData.id
                        onTap: screen.page.onOpen(entry.modelData.id, screen.wide)
                    }
                }
            }
        }

        RefreshBar {
            anchors.left: parent.left
            anchors.right: parent.right
            active: screen.page ? screen.page.refreshing : false
        }
    }

    Rectangle {
        id: divider
        visible: screen.wide
        x: listPane.width
        width: 1
        height: parent.height
        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
    }

    Item {
        id: chatPane
        visible: screen.wide
        x: divider.x + divider.width
        width: parent.width - x
        height: parent.height

        Column {
            objectName: "supportSelectNote"
            anchors.centerIn: parent
            visible: !(screen.page && screen.page.chat)
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220 * screen.s
                height: 220 * screen.s
                source: "qrc:/assets/images/empty_notifications.png"
                fillMode: Image.PreserveAspectFit
                visible: status === Image.Ready
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: chatPane.width - 48 * screen.s
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppStrings.selectASupportTeam
                textFormat: Text.PlainText
                font: screen.noteStyle.font
                color: screen.noteStyle.color
            }
        }
        // A fresh chat screen for each selected thread: nothing of the last one carries over.
        Repeater {
            model: screen.wide && screen.page && screen.page.chat ? [screen.page.chat] : []
            delegate: ChatScreen {
                required property ChatPage modelData
                width: chatPane.width
                height: chatPane.height
                page: modelData
            }
        }
    }
}
