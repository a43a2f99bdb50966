import QtQuick
import Velmora

// Asks before a link in the notes leaves the app: the address, Cancel and Open. While it is up,
// taps and keys reach nothing below it, Tab goes round its two answers, Escape cancels, and the
// focus returns where it was once it goes.
OverlayScope {
    id: dialog
    objectName: "pdfLinkDialog"
    required property string link
    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})
    readonly property var linkStyle: AppText.sans(14, {weight: 400, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    signal answered(bool open)

    open: dialog.visible
    primary: cancelButton
    onCloseRequested: dialog.answered(false)

    Rectangle {
        anchors.fill: parent
        color: AppColors.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.answered(false)
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48 * dialog.s, 400 * dialog.s)
        height: box.implicitHeight + 48 * dialog.s
        radius: 20 * dialog.s
        color: "white"

        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: box
            x: 24 * dialog.s
            y: 24 * dialog.s
            width: parent.width - 48 * dialog.s
            spacing: 12 * dialog.s

            Text {
                width: parent.width
                text: AppStrings.openThisLink
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: dialog.titleStyle.font
                color: dialog.titleStyle.color
            }
            Text {
                objectName: "pdfLinkAddress"
                width: parent.width
                text: dialog.link
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
                font: dialog.linkStyle.font
                color: dialog.linkStyle.color
            }
            Row {
                width: parent.width
                spacing: 12 * dialog.s
                PillButton {
                    id: cancelButton
                    objectName: "pdfLinkCancel"
                    width: (parent.width - parent.spacing) / 2
                    height: 48 * dialog.s
                    label: AppStrings.cancel
                    outlined: true
                    onTap: dialog.answered(false)
                }
                PillButton {
                    id: openButton
                    objectName: "pdfLinkOpen"
                    width: (parent.width - parent.spacing) / 2
                    height: 48 * dialog.s
                    label: AppStrings.open
                    fill: AppColors.blackPearl
                    onTap: dialog.answered(true)
                }
            }
        }
    }
}
