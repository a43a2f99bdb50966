pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// One card per notification setting with its switch; a locked setting's switch cannot move.
SettingsFrame {
    id: screen
    objectName: "notificationSettingsScreen"
    property NotificationSettingsPage page

    readonly property int look: screen.page ? screen.page.look : NotificationSettingsPage.Loading
    readonly property var titleStyle: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})
    readonly property var descriptionStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7), lh: 18})

    title: AppStrings.notifications2
    onBack: screen.page.onBack()

    body: Item {
        anchors.fill: parent

        Spinner {
            anchors.centerIn: parent
            size: 24
            color: "white"
            visible: screen.look === NotificationSettingsPage.Loading
        }
        ErrorState {
            objectName: "notificationSettingsError"
            anchors.fill: parent
            visible: screen.look === NotificationSettingsPage.Failure
            message: screen.page ? screen.page.message : ""
            onRetry: screen.page.onRetry()
        }
        ListView {
            id: list
            objectName: "notificationSettingsList"
            FocusScroll.enabled: true
            // A switch rebuilds the rows.
            FocusKeeper.enabled: true
            anchors.fill: parent
            anchors.leftMargin: 18 * screen.s
            anchors.rightMargin: 18 * screen.s
            bottomMargin: 24 * screen.s
            visible: screen.look === NotificationSettingsPage.List
            clip: true
            spacing: 14 * screen.s
            boundsBehavior: Flickable.StopAtBounds
            model: screen.page ? screen.page.rows : []
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "setting_" + card.modelData.id
                width: list.width
                height: Math.max(texts.height, 48 * screen.s) + 32 * screen.s
                radius: 20 * screen.s
                color: AppColors.openBook

                Column {
                    id: texts
                    x: 18 * screen.s
                    y: 16 * screen.s
                    width: parent.width - x - 12 * screen.s - 60 * screen.s - 14 * screen.s
                    spacing: 4 * screen.s
                    Text {
                        width: parent.width
                        text: card.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: screen.titleStyle.font
                        color: screen.titleStyle.color
                    }
                    Text {
                        width: parent.width
                        text: card.modelData.description
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: screen.descriptionStyle.font
                        color: screen.descriptionStyle.color
                    }
                }
                Tappable {
                    id: toggle
                    objectName: "switch_" + card.modelData.id
                    anchors.right: parent.right
                    anchors.rightMargin: 14 * screen.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60 * screen.s
                    height: 48 * screen.s
                    radius: 16 * screen.s
                    pressable: !card.modelData.locked
                    label: card.modelData.title
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: card.modelData.enabled
                    onTap: screen.page.onToggle(card.modelData.id)
                    Rectangle {
                        id: track
                        anchors.centerIn: parent
                        width: 52 * screen.s
                        height: 32 * screen.s
                        radius: height / 2
                        opacity: card.modelData.locked ? 0.5 : 1
                        color: card.modelData.enabled ? AppColors.blackPearl
                                                      : ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
                        Rectangle {
                            objectName: "switchKnob"
                            width: 24 * screen.s
                            height: width
                            radius: width / 2
                            // An on switch's track is the ink, light in the dark palette: the knob takes
                            // the ink that reads on it there.
                            color: card.modelData.enabled ? AppColors.onFill(track.color) : "white"
                            anchors.verticalCenter: parent.verticalCenter
                            x: card.modelData.enabled ? parent.width - width - 4 * screen.s : 4 * screen.s
                        }
                    }
                }
            }
        }
    }
}
