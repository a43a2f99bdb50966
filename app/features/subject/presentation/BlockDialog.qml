import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora
import Velmora.Subject

// The confirmation before a review's author is blocked. Only "Block" blocks; "Cancel", Escape
// and a tap outside leave everything as it was.
Popup {
    id: dialog
    objectName: "blockDialog"
    required property SubjectPage page

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})
    readonly property var bodyStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    readonly property var cancelStyle: AppText.sans(14, {weight: 500, color: AppColors.blackPearl})
    readonly property var blockStyle: AppText.sans(14, {weight: 600, color: AppColors.hauteCouture})

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360 * s, (parent ? parent.width : 360) - 48 * s)
    modal: true
    focus: true
    padding: 24 * s
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Connections {
        target: dialog.page
        function onChanged() {
            if (dialog.page.blockAsked)
                dialog.open();
            else
                dialog.close();
        }
    }
    onClosed: if (dialog.page) dialog.page.onDismissBlock()

    T.Overlay.modal: Rectangle {
        color: AppColors.scrimStrong
    }
    background: Rectangle {
        color: AppColors.paper
        radius: 16 * dialog.s
    }

    contentItem: Column {
        spacing: 12 * dialog.s

        Text {
            objectName: "blockDialogTitle"
            width: parent.width
            text: AppStrings.blockThisStudentQuestion
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: dialog.titleStyle.font
            color: dialog.titleStyle.color
        }
        Text {
            width: parent.width
            text: AppStrings.blockStudentExplain
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: dialog.bodyStyle.font
            color: dialog.bodyStyle.color
        }
        Row {
            anchors.right: parent.right
            spacing: 8 * dialog.s

            DialogAction {
                objectName: "cancelBlockButton"
                // The safe answer has the keys when the dialog opens.
                focus: true
                label: AppStrings.cancel
                style: dialog.cancelStyle
                onTap: dialog.page.onDismissBlock()
            }
            DialogAction {
                objectName: "confirmBlockButton"
                label: AppStrings.blockAction
                style: dialog.blockStyle
                onTap: dialog.page.onBlock()
            }
        }
    }
}
