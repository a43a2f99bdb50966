import QtQuick
import Velmora
import Velmora.Profile

// A password for the signed-in account: the new password twice, the error or the done line,
// and "Save password".
Rectangle {
    id: screen
    objectName: "setPasswordScreen"
    property SetPasswordPage page

    readonly property real s: AppScale.factor
    readonly property bool busy: screen.page !== null && screen.page.busy
    readonly property var titleStyle: AppText.display(24, {weight: 600, color: AppColors.blackPearl})
    readonly property var errorStyle: AppText.sans(13, {color: AppColors.hauteCouture, lh: 18})
    readonly property var doneStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6), lh: 18})

    color: AppColors.paper

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        onBack: screen.page.onBack()
    }
    Flickable {
        FocusScroll.enabled: true
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.height + 32 * screen.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 24 * screen.s
            width: parent.width - 48 * screen.s
            spacing: 20 * screen.s

            Text {
                width: parent.width
                text: AppStrings.resetPassword
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.titleStyle.font
                color: screen.titleStyle.color
            }
            UnderlineField {
                objectName: "newPasswordField"
                width: parent.width
                hint: AppStrings.newPassword
                obscure: true
                enabled: !screen.busy
                text: screen.page ? screen.page.newPassword : ""
                onChanged: text => screen.page.newPassword = text
            }
            UnderlineField {
                objectName: "confirmPasswordField"
                width: parent.width
                hint: AppStrings.confirmPassword
                obscure: true
                enabled: !screen.busy
                text: screen.page ? screen.page.confirmation : ""
                onChanged: text => screen.page.confirmation = text
            }
            Text {
                objectName: "setPasswordError"
                width: parent.width
                visible: text !== ""
                text: screen.page ? screen.page.error : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.errorStyle.font
                color: screen.errorStyle.color
            }
            Text {
                objectName: "setPasswordDone"
                width: parent.width
                visible: screen.page !== null && screen.page.done
                text: AppStrings.passwordSaved
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.doneStyle.font
                color: screen.doneStyle.color
            }
            PillButton {
                objectName: "savePassword"
                width: parent.width
                label: AppStrings.savePassword
                icon: 0xE049
                busy: screen.busy
                onTap: screen.page.onSave()
            }
        }
    }
}
