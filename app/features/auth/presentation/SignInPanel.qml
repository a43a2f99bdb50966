import QtQuick
import Velmora
import Velmora.Auth

// The sign-in panel: title, subtitle and the controls of the current mode (Google or e-mail).
Column {
    id: panel
    property LoginPage page

    readonly property bool busy: panel.page !== null && panel.page.busy
    readonly property int running: panel.page ? panel.page.runningMethod : LoginPage.NoMethod
    readonly property bool emailMode: panel.page !== null && panel.page.emailMode
    readonly property var titleStyle: AppText.sans(32, {color: AppColors.blackPearl, lh: 38, weight: 400})
    readonly property var subtitleStyle: AppText.sans(16, {color: AppColors.textSecondary, lh: 22})
    readonly property var linkStyle: AppText.sans(15, {color: AppColors.blackPearl, lh: 20, weight: 500})

    spacing: 0

    function submitEmail() {
        if (panel.page) panel.page.onEmail(email.text, password.text)
    }

    function focusMode() {
        if (panel.emailMode)
            email.takeFocus();
        else
            googleButton.forceActiveFocus();
    }

    // A switch of mode hides the control that made it: the keyboard focus moves to the first
    // control of the mode now shown (the e-mail field, or the Google button).
    Connections {
        target: panel.page
        function onEmailModeChanged() {
            // Once the mode's controls are shown.
            // qmllint disable
            // (qmllint 6.4 takes Qt.callLater for a property that may not be a method)
            Qt.callLater(panel.focusMode);
            // qmllint enable
        }
    }

    Text {
        objectName: "title"
        width: panel.width
        text: AppStrings.signInTo + "<b>VELMORA.</b>"
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font: panel.titleStyle.font
        color: panel.titleStyle.color
    }
    Item { width: 1; height: 8 * AppScale.factor }
    Text {
        objectName: "subtitle"
        width: panel.width
        text: AppStrings.yourFirstStepToAchievingThe
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: panel.subtitleStyle.font
        color: panel.subtitleStyle.color
    }
    Item { width: 1; height: 32 * AppScale.factor }

    // Google mode.
    Column {
        objectName: "googleMode"
        visible: !panel.emailMode
        width: panel.width
        spacing: 16 * AppScale.factor

        PillButton {
            id: googleButton
            objectName: "googleButton"
            width: parent.width
            label: panel.running === LoginPage.Google ? AppStrings.signingInWithGoogle : AppStrings.signInWithGoogle
            busy: panel.running === LoginPage.Google
            fill: AppColors.googleFill
            foreground: AppColors.googleInk
            leading: Component {
                PaletteSvg {
                    asset: "assets/svg/google_g.svg"
                    width: 22 * AppScale.factor
                    height: 22 * AppScale.factor
                }
            }
            onTap: if (!panel.busy && panel.page) panel.page.onGoogle()
        }

        Item {
            id: registerRow
            objectName: "registerRow"
            width: parent.width
            height: registerText.implicitHeight + 8 * AppScale.factor
            opacity: panel.busy ? 0.5 : 1

            function activate() {
                if (!panel.busy && panel.page)
                    panel.page.onRegister();
            }

            activeFocusOnTab: true
            Keys.onReturnPressed: registerRow.activate()
            Keys.onEnterPressed: registerRow.activate()
            Keys.onSpacePressed: registerRow.activate()
            Accessible.role: Accessible.Button
            Accessible.name: AppStrings.joiningUsForTheFirstTime + " " + AppStrings.register
            Accessible.focusable: true
            Accessible.onPressAction: registerRow.activate()

            // Around the words, not the whole width of the row.
            Item {
                anchors.centerIn: parent
                width: registerContent.width + 8 * AppScale.factor
                height: registerContent.height + 4 * AppScale.factor
                FocusRing {
                    visible: registerRow.activeFocus
                }
            }

            Row {
                id: registerContent
                anchors.centerIn: parent
                spacing: 6 * AppScale.factor
                Text {
                    id: registerText
                    text: AppStrings.joiningUsForTheFirstTime + " <b>" + AppStrings.register + "</b>"
                    textFormat: Text.StyledText
                    font: panel.linkStyle.font
                    color: panel.linkStyle.color
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: ViewKit.glyph(57417)
                    font.family: "Lucide"
                    font.pixelSize: Math.round(18 * AppScale.factor)
                    color: AppColors.blackPearl
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !panel.busy
                cursorShape: Qt.PointingHandCursor
                onClicked: registerRow.activate()
            }
        }

        ModeLink {
            objectName: "toEmail"
            label: AppStrings.orSignInWithEmail
            inactive: panel.busy
            onTap: if (panel.page) panel.page.emailMode = true
        }
    }

    // E-mail mode. Enter in either field submits; Tab moves between fields and buttons.
    Column {
        objectName: "emailMode"
        visible: panel.emailMode
        width: panel.width
        spacing: 20 * AppScale.factor

        UnderlineField {
            id: email
            objectName: "emailField"
            width: parent.width
            hint: AppStrings.emailAddress
            enabled: !panel.busy
            Keys.onReturnPressed: panel.submitEmail()
            Keys.onEnterPressed: panel.submitEmail()
        }
        UnderlineField {
            id: password
            objectName: "passwordField"
            width: parent.width
            hint: AppStrings.password
            obscure: true
            enabled: !panel.busy
            Keys.onReturnPressed: panel.submitEmail()
            Keys.onEnterPressed: panel.submitEmail()
        }
        PillButton {
            id: emailButton
            objectName: "emailButton"
            width: parent.width
            label: AppStrings.signInWithEmail
            icon: 57417
            busy: panel.running === LoginPage.Email
            onTap: if (!panel.busy) panel.submitEmail()
        }
        ModeLink {
            objectName: "toGoogle"
            label: AppStrings.orSignInWithGoogle
            inactive: panel.busy
            onTap: if (panel.page) panel.page.emailMode = false
        }
    }
}
