pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// Where a picture should come from: the title and one option per source the machine offers.
Item {
    id: view
    objectName: "picturePickerSheet"
    required property PicturePickerSheet sheet

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.display(22, {weight: 700, color: AppColors.blackPearl})
    readonly property var labelStyle: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})

    implicitHeight: column.implicitHeight + 48 * s

    // Taps on the sheet stay on the sheet.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: column
        x: 24 * view.s
        y: 24 * view.s
        width: view.width - 48 * view.s
        spacing: 8 * view.s

        Text {
            width: parent.width
            bottomPadding: 8 * view.s
            text: view.sheet ? view.sheet.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: view.titleStyle.font
            color: view.titleStyle.color
        }

        Repeater {
            model: [
                {source: PicturePickerSheet.Camera, glyph: 0xE064, label: AppStrings.takeAPhoto,
                    offered: view.sheet !== null && view.sheet.cameraOffered},
                {source: PicturePickerSheet.Library, glyph: 0xE0F6, label: AppStrings.chooseFromYourLibrary, offered: true}
            ]
            delegate: Rectangle {
                id: option
                required property var modelData
                objectName: option.modelData.source === PicturePickerSheet.Camera ? "pictureFromCamera" : "pictureFromLibrary"
                visible: option.modelData.offered
                width: column.width
                height: 56 * view.s
                radius: 14 * view.s
                color: AppColors.openBook
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: option.modelData.label
                Accessible.onPressAction: view.sheet.choose(option.modelData.source)
                Keys.onReturnPressed: view.sheet.choose(option.modelData.source)
                Keys.onSpacePressed: view.sheet.choose(option.modelData.source)

                FocusRing {
                    visible: option.activeFocus
                    controlRadius: option.radius
                }
                Row {
                    x: 16 * view.s
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14 * view.s
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: ViewKit.glyph(option.modelData.glyph)
                        font.family: "Lucide"
                        font.pixelSize: Math.round(22 * view.s)
                        color: AppColors.blackPearl
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: option.modelData.label
                        textFormat: Text.PlainText
                        font: view.labelStyle.font
                        color: view.labelStyle.color
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.sheet.choose(option.modelData.source)
                }
            }
        }
    }
}
