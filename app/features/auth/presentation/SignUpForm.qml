import QtQuick
import Velmora
import Velmora.Auth

// The sign-up form: name (unless the Apple account gives it), roll number drawn masked, friend,
// the start button, the way back to sign-in and the legal line.
Column {
    id: form
    property SignUpPage page

    readonly property real s: AppScale.factor
    readonly property bool submitting: form.page !== null && form.page.submitting
    readonly property bool viaApple: form.page !== null && form.page.viaApple
    readonly property var titleStyle: AppText.sans(32, {color: AppColors.blackPearl, lh: 38})
    readonly property var bodyStyle: AppText.sans(16, {color: AppColors.textSecondary, lh: 22})
    readonly property var smallStyle: AppText.sans(14, {color: AppColors.blackPearl, lh: 20})

    spacing: 20 * form.s

    function submit() {
        if (form.page && form.page.canSubmit) form.page.onSubmit()
    }

    Column {
        width: form.width
        spacing: 8 * form.s
        Text {
            width: parent.width
            text: AppStrings.signUpOn + "<b>VELMORA.</b>"
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font: form.titleStyle.font
            color: form.titleStyle.color
        }
        Text {
            width: parent.width
            text: AppStrings.authorizeWithYourStudentDetails
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: form.bodyStyle.font
            color: form.bodyStyle.color
        }
    }

    UnderlineField {
        objectName: "nameField"
        visible: !form.viaApple
        width: form.width
        hint: AppStrings.enterYourName
        enabled: !form.submitting
        onChanged: text => { if (form.page) form.page.onNameEdited(text) }
        Keys.onReturnPressed: form.submit()
    }

    MaskedField {
        objectName: "rollField"
        width: form.width
        hint: AppStrings.enterYourUniversityIdRollNumber
        enabled: !form.submitting
        onChanged: text => { if (form.page) form.page.onRollEdited(text) }
        onSubmitted: form.submit()
    }

    Text {
        objectName: "appleNote"
        visible: form.viaApple
        width: form.width
        text: AppStrings.appleSignUpNote
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: form.smallStyle.font
        color: form.smallStyle.color
    }

    UnderlineField {
        objectName: "friendField"
        width: form.width
        hint: AppStrings.friendsUsernameOptional
        text: form.page ? form.page.friendFill : ""
        enabled: !form.submitting
        onChanged: text => { if (form.page) form.page.onFriendEdited(text) }
        Keys.onReturnPressed: form.submit()
    }

    Text {
        objectName: "signUpError"
        visible: text.length > 0
        width: form.width
        text: form.page ? form.page.error : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: form.smallStyle.font
        color: AppColors.hauteCouture
    }

    PillButton {
        id: startButton
        objectName: "startButton"
        readonly property bool active: form.page !== null && form.page.canSubmit
        width: form.width
        label: form.submitting ? AppStrings.almostThere : AppStrings.startLearning
        busy: form.submitting
        icon: 57417
        fill: startButton.active || form.submitting ? AppColors.nautilus : AppColors.buttonDisabled
        onTap: form.submit()
    }

    Item {
        id: haveAccountRow
        objectName: "haveAccountRow"
        width: form.width
        height: haveAccount.implicitHeight + 8 * form.s
        opacity: form.submitting ? 0.5 : 1

        function activate() {
            if (form.page && !form.submitting)
                form.page.onHaveAccount();
        }

        activeFocusOnTab: true
        Keys.onReturnPressed: haveAccountRow.activate()
        Keys.onEnterPressed: haveAccountRow.activate()
        Keys.onSpacePressed: haveAccountRow.activate()
        Accessible.role: Accessible.Button
        Accessible.name: AppStrings.haveAnAccount
        Accessible.focusable: true
        Accessible.onPressAction: haveAccountRow.activate()

        // Around the words, not the whole width of the form.
        Item {
            anchors.centerIn: parent
            width: haveAccountContent.width + 8 * form.s
            height: haveAccountContent.height + 4 * form.s
            FocusRing {
                visible: haveAccountRow.activeFocus
            }
        }

        Row {
            id: haveAccountContent
            anchors.centerIn: parent
            spacing: 6 * form.s
            Text {
                text: ViewKit.glyph(57454)
                font.family: "Lucide"
                font.pixelSize: Math.round(18 * form.s)
                color: AppColors.blackPearl
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: haveAccount
                text: AppStrings.haveAnAccount
                textFormat: Text.PlainText
                font: form.smallStyle.font
                color: form.smallStyle.color
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !form.submitting
            cursorShape: Qt.PointingHandCursor
            onClicked: haveAccountRow.activate()
        }
    }

    // The legal line: the sentence, then the two links on a line of their own.
    Column {
        objectName: "legal"
        width: Math.min(340 * form.s, form.width)
        anchors.horizontalCenter: parent.horizontalCenter

        Text {
            objectName: "legalSentence"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font: form.smallStyle.font
            color: form.smallStyle.color
            // The sentence carries its own line break before the links.
            text: AppStrings.byCreatingAnAccountOnVelmora.trim()
        }
        Row {
            objectName: "legalLinks"
            anchors.horizontalCenter: parent.horizontalCenter
            TextLink {
                objectName: "termsLink"
                label: AppStrings.termsOfService
                textStyle: form.smallStyle
                onTap: if (form.page) form.page.onTerms()
            }
            Text {
                text: " and "
                textFormat: Text.PlainText
                font: form.smallStyle.font
                color: form.smallStyle.color
            }
            TextLink {
                objectName: "privacyLink"
                label: AppStrings.privacyPolicy
                textStyle: form.smallStyle
                onTap: if (form.page) form.page.onPrivacy()
            }
        }
    }

}
