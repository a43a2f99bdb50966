pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// The form for the student's details: the name (editable only while it is the sign-up default),
// the username with the server's verdict, the e-mail address and the semester; "Save" below.
SettingsFrame {
    id: screen
    objectName: "editDetailsScreen"
    property EditDetailsPage page

    readonly property bool hasProfile: screen.page !== null && screen.page.hasProfile
    readonly property var inputStyle: AppText.sans(17, {color: AppColors.blackPearl, lh: 24})
    readonly property var hintStyle: AppText.sans(17, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.4), lh: 24})
    readonly property var mutedLineStyle: AppText.sans(13, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6), lh: 18})
    readonly property var strongLineStyle: AppText.sans(13, {weight: 600, color: AppColors.blackPearl, lh: 18})
    readonly property var errorStyle: AppText.sans(13, {color: AppColors.hauteCouture, lh: 18})
    readonly property var centreStyle: AppText.sans(15, {color: AppColors.blackPearl, lh: 22})

    title: AppStrings.editDetails
    onBack: screen.page.onBack()

    body: Item {
        anchors.fill: parent

        Item {
            anchors.fill: parent
            visible: !screen.hasProfile
            Text {
                objectName: "editDetailsError"
                anchors.centerIn: parent
                width: parent.width - 48 * screen.s
                horizontalAlignment: Text.AlignHCenter
                visible: screen.page !== null && screen.page.error !== ""
                text: screen.page ? screen.page.error : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.centreStyle.font
                color: screen.centreStyle.color
            }
            Spinner {
                anchors.centerIn: parent
                size: 24
                color: "white"
                visible: screen.page === null || screen.page.error === ""
            }
        }

        Flickable {
            FocusScroll.enabled: true
            anchors.fill: parent
            visible: screen.hasProfile
            contentWidth: width
            contentHeight: form.height + 24 * screen.s
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: form
                x: 24 * screen.s
                y: 8 * screen.s
                width: parent.width - 48 * screen.s
                spacing: 12 * screen.s

                DetailField {
                    objectName: "nameField"
                    width: parent.width
                    label: AppStrings.name
                    visible: screen.page !== null && screen.page.nameEditable
                    TextInput {
                        width: parent.width
                        font: screen.inputStyle.font
                        color: screen.inputStyle.color
                        selectByMouse: true
                        clip: true
                        activeFocusOnTab: true
                        Accessible.role: Accessible.EditableText
                        id: nameInput
                        objectName: "nameInput"
                        text: screen.page ? screen.page.nameField : ""
                        Accessible.name: AppStrings.name
                        onTextEdited: screen.page.onNameChanged(text)
                        Text {
                            visible: nameInput.text === ""
                            text: AppStrings.enterYourName2
                            textFormat: Text.PlainText
                            font: screen.hintStyle.font
                            color: screen.hintStyle.color
                        }
                    }
                }
                DetailField {
                    objectName: "lockedName"
                    width: parent.width
                    label: AppStrings.name
                    locked: true
                    visible: screen.page !== null && !screen.page.nameEditable
                    Text {
                        width: parent.width
                        text: screen.page ? screen.page.profileName : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: screen.inputStyle.font
                        color: screen.inputStyle.color
                    }
                }
                DetailField {
                    width: parent.width
                    label: AppStrings.username
                    TextInput {
                        width: parent.width
                        font: screen.inputStyle.font
                        color: screen.inputStyle.color
                        selectByMouse: true
                        clip: true
                        activeFocusOnTab: true
                        Accessible.role: Accessible.EditableText
                        objectName: "usernameInput"
                        text: screen.page ? screen.page.usernameField : ""
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        Accessible.name: AppStrings.username
                        onTextEdited: screen.page.onUsernameChanged(text)
                    }
                }
                Text {
                    objectName: "usernameLine"
                    visible: screen.page !== null && screen.page.usernameLine !== EditDetailsPage.NoLine
                    x: 4 * screen.s
                    width: parent.width - 8 * screen.s
                    height: Math.max(implicitHeight, 18 * screen.s)
                    text: screen.page ? screen.page.usernameMessage : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    readonly property var st: screen.page !== null && screen.page.usernameLine === EditDetailsPage.Strong
                                              ? screen.strongLineStyle : screen.mutedLineStyle
                    font: st.font
                    color: st.color
                }
                DetailField {
                    width: parent.width
                    label: AppStrings.emailAddress2
                    TextInput {
                        width: parent.width
                        font: screen.inputStyle.font
                        color: screen.inputStyle.color
                        selectByMouse: true
                        clip: true
                        activeFocusOnTab: true
                        Accessible.role: Accessible.EditableText
                        id: emailInput
                        objectName: "emailInput"
                        text: screen.page ? screen.page.emailField : ""
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
                        Accessible.name: AppStrings.emailAddress2
                    }
                }
                DetailField {
                    id: semesterField
                    width: parent.width
                    label: AppStrings.semester
                    trailingGlyph: 0xE06F
                    Text {
                        objectName: "semesterText"
                        width: parent.width
                        text: screen.page ? screen.page.semesterText : ""
                        textFormat: Text.PlainText
                        font: screen.inputStyle.font
                        color: screen.inputStyle.color
                    }
                    Tappable {
                        objectName: "semesterField"
                        parent: semesterField
                        anchors.fill: parent
                        radius: semesterField.radius
                        label: AppStrings.semester + ": " + (screen.page ? screen.page.semesterText : "")
                        onTap: screen.page.onPickSemester()
                    }
                }
                Text {
                    objectName: "editDetailsFormError"
                    visible: screen.page !== null && screen.page.error !== ""
                    x: 4 * screen.s
                    width: parent.width - 4 * screen.s
                    text: screen.page ? screen.page.error : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.errorStyle.font
                    color: screen.errorStyle.color
                }
            }
        }
    }

    footer: Item {
        width: parent ? parent.width : 0
        height: (8 + 16) * screen.s + 59
        PillButton {
            objectName: "saveButton"
            x: 24 * screen.s
            y: 8 * screen.s
            width: parent.width - 48 * screen.s
            height: 59
            label: AppStrings.save
            busy: screen.page !== null && screen.page.saving
            readonly property bool enabledNow: screen.page !== null && screen.page.saveEnabled
            Accessible.name: AppStrings.save
            fill: enabledNow ? AppColors.nautilus : ViewKit.withAlpha(ViewKit.lerp(AppColors.nautilus, "white", 0.6), 0.5)
            onTap: if (enabledNow) screen.page.onSave(emailInput.text)
        }
    }
}
