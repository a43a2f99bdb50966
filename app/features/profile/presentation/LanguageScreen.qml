pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// The choice of the interface language: one pill per language, the current one selected.
SettingsFrame {
    id: screen
    objectName: "languageScreen"
    property LanguagePage page

    readonly property var introStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7), lh: 20})
    readonly property var labelStyle: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})

    title: AppStrings.language
    onBack: screen.page.onBack()

    body: Flickable {
        FocusScroll.enabled: true
        // Choosing a language rebuilds the rows in the new language.
        FocusKeeper.enabled: true
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 24 * screen.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // A radio list: Up and Down move between the languages.
        Column {
            id: column
            ArrowGroup.orientation: Qt.Vertical
            x: 18 * screen.s
            width: parent.width - 36 * screen.s
            spacing: 8 * screen.s
            Text {
                x: 2 * screen.s
                width: parent.width - 2 * screen.s
                bottomPadding: 6 * screen.s
                text: AppStrings.chooseTheLanguageYouDLike
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.introStyle.font
                color: screen.introStyle.color
            }
            Repeater {
                model: screen.page ? screen.page.rows : []
                delegate: Tappable {
                    id: row
                    required property var modelData
                    objectName: "language_" + row.modelData.code
                    width: column.width
                    height: 58 * screen.s
                    radius: 29 * screen.s
                    label: row.modelData.label
                    Accessible.role: Accessible.RadioButton
                    Accessible.checkable: true
                    Accessible.checked: row.modelData.selected
                    onTap: screen.page.onChoose(row.modelData.code)
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: AppColors.openBook
                    }
                    Text {
                        x: 22 * screen.s
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        textFormat: Text.PlainText
                        font: screen.labelStyle.font
                        color: screen.labelStyle.color
                    }
                    Rectangle {
                        objectName: "radio"
                        anchors.right: parent.right
                        anchors.rightMargin: 18 * screen.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22 * screen.s
                        height: width
                        radius: width / 2
                        color: row.modelData.selected ? AppColors.blackPearl
                                                      : ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
                        Rectangle {
                            visible: row.modelData.selected
                            anchors.centerIn: parent
                            width: 8 * screen.s
                            height: width
                            radius: width / 2
                            color: AppColors.onFill(AppColors.blackPearl)
                        }
                    }
                }
            }
        }
    }
}
