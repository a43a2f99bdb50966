import QtQuick
import Velmora

// Asks before something that cannot be undone: the title, the body, "Cancel" and the confirm
// button side by side. A tap outside the box or Escape answers no; while it is up, taps and
// keys reach nothing below it, Tab goes round its two answers, and when it goes the focus returns
// to the control that asked.
OverlayScope {
    id: dialog
    property string title: ""
    property string body: ""
    property string confirmLabel: ""
    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})
    readonly property var bodyStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7), lh: 20})
    signal answered(bool yes)

    open: dialog.visible
    primary: cancelButton
    onCloseRequested: dialog.answered(false)

    Rectangle {
        anchors.fill: parent
        color: AppColors.scrim
        MouseArea {
            objectName: "confirmBackdrop"
            anchors.fill: parent
            onClicked: dialog.answered(false)
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48 * dialog.s, 400 * dialog.s)
        height: box.implicitHeight + 48 * dialog.s
        radius: 20 * dialog.s
        color: AppColors.paper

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
                objectName: "confirmTitle"
                width: parent.width
                text: dialog.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: dialog.titleStyle.font
                color: dialog.titleStyle.color
            }
            Text {
                width: parent.width
                text: dialog.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: dialog.bodyStyle.font
                color: dialog.bodyStyle.color
            }
            Row {
                width: parent.width
                spacing: 12 * dialog.s
                PillButton {
                    id: cancelButton
                    objectName: "confirmCancel"
                    width: (parent.width - parent.spacing) / 2
                    height: 48 * dialog.s
                    label: AppStrings.myDataCancel
                    outlined: true
                    onTap: dialog.answered(false)
                }
                PillButton {
                    id: yesButton
                    objectName: "confirmYes"
                    width: (parent.width - parent.spacing) / 2
                    height: 48 * dialog.s
                    label: dialog.confirmLabel
                    fill: AppColors.blackPearl
                    onTap: dialog.answered(true)
                }
            }
        }
    }
}
