import QtQuick
import Velmora
import Velmora.Auth

// The one-device sheets over the login screen, each on a dark layer that takes every tap. None
// can be closed: each is left only through its one button. While one is up the keyboard stays in
// it: what it covers is disabled, so no key, tap or Tab reaches the login screen below.
FocusScope {
    id: sheets
    property LoginPage page
    // What the sheets cover.
    property Item covers: null

    readonly property int kind: sheets.page ? sheets.page.sheet : LoginPage.NoSheet
    readonly property bool up: kind !== LoginPage.NoSheet
    // Where the keyboard focus was before the first sheet came up; it goes back there after.
    property Item focusBefore: null
    readonly property real s: AppScale.factor
    readonly property real designHeight: kind === LoginPage.RevokeSheet ? 366 : (kind === LoginPage.RequestRevokeSheet ? 400 : 441)
    // Only the reason form rises with an on-screen keyboard. qmllint 6.4 types Qt.inputMethod as
    // a bare QObject, although the engine hands out the input method with these properties.
    // qmllint disable
    readonly property real lift: kind === LoginPage.RevokeFormSheet && Qt.inputMethod.visible
                                 ? Qt.inputMethod.keyboardRectangle.height : 0
    // qmllint enable
    readonly property var titleStyle: AppText.sans(24, {color: AppColors.blackPearl, lh: 30, weight: 600})
    readonly property var bodyStyle: AppText.sans(15, {color: AppColors.blackPearl, lh: 21})

    visible: sheets.up

    onKindChanged: sheets.followKind()
    Component.onCompleted: sheets.followKind()

    // The form's field takes what is typed; the other sheets hold the keys until Tab reaches
    // their one button, so a stray Enter does nothing.
    function focusSheet() {
        if (sheets.kind === LoginPage.RevokeFormSheet) {
            if (!reason.activeFocus) {
                reason.forceActiveFocus();
                reason.cursorPosition = reason.length;
            }
        } else if (sheets.kind !== LoginPage.NoSheet && !keys.activeFocus) {
            keys.forceActiveFocus();
        }
    }

    // Reads `kind`, never `up`, which may not have followed it yet.
    function followKind() {
        if (sheets.kind !== LoginPage.NoSheet) {
            if (sheets.covers && sheets.covers.enabled) {
                sheets.focusBefore = sheets.Window.activeFocusItem;
                sheets.covers.enabled = false;
            }
            sheets.focusSheet();
            // qmllint disable
            // (qmllint 6.4 takes Qt.callLater for a property that may not be a method)
            Qt.callLater(sheets.focusSheet);
            // qmllint enable
        } else if (sheets.covers && !sheets.covers.enabled) {
            sheets.covers.enabled = true;
            if (sheets.focusBefore && sheets.focusBefore.visible)
                sheets.focusBefore.forceActiveFocus();
            sheets.focusBefore = null;
        }
    }

    // Holds the keyboard focus on a sheet without a field; Tab goes on from here to its button.
    Item {
        id: keys
        objectName: "sheetKeys"
    }

    Rectangle {
        objectName: "scrim"
        anchors.fill: parent
        color: AppColors.scrim

        // Swallows every tap and scroll, so nothing below can be reached.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    FigmaSheet {
        id: sheet
        objectName: "sheet"
        designHeight: sheets.designHeight * sheets.s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: sheets.lift

        Column {
            x: 24 * sheets.s
            y: 32 * sheets.s
            width: parent.width - 48 * sheets.s
            spacing: 16 * sheets.s

            // Revoke sheet and request-for-revoke sheet.
            Column {
                visible: sheets.kind === LoginPage.RevokeSheet || sheets.kind === LoginPage.RequestRevokeSheet
                width: parent.width
                spacing: 16 * sheets.s

                Text {
                    width: parent.width
                    text: AppStrings.anotherDeviceExists
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: sheets.titleStyle.font
                    color: sheets.titleStyle.color
                }
                Text {
                    objectName: "deviceText"
                    width: parent.width
                    // Plain texts escaped, the product name in bold, line breaks kept.
                    text: ViewKit.markup(AppStrings.anOtherDeviceIsUsingYour) + "<b>VELMORA</b>"
                          + ViewKit.markup(sheets.kind === LoginPage.RevokeSheet ? AppStrings.singleDeviceRevoke
                                                                 : AppStrings.singleDeviceExhausted)
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    font: sheets.bodyStyle.font
                    color: sheets.bodyStyle.color
                }
                Item { width: 1; height: 8 * sheets.s }
                PillButton {
                    id: revokeButton
                    objectName: "revokeButton"
                    visible: sheets.kind === LoginPage.RevokeSheet
                    width: parent.width
                    label: sheets.page ? sheets.page.revokeLabel : ""
                    icon: 59230
                    iconLeading: true
                    onTap: if (sheets.page) sheets.page.onRevoke()
                }
                PillButton {
                    id: requestRevokeButton
                    objectName: "requestRevokeButton"
                    visible: sheets.kind === LoginPage.RequestRevokeSheet
                    width: parent.width
                    label: AppStrings.requestForRevoke
                    icon: 58608
                    iconLeading: true
                    iconSize: 20 * sheets.s
                    onTap: if (sheets.page) sheets.page.onOpenRevokeForm()
                }
            }

            // Revoke-request form.
            Column {
                visible: sheets.kind === LoginPage.RevokeFormSheet
                width: parent.width
                spacing: 14 * sheets.s

                Text {
                    width: parent.width
                    text: AppStrings.revokeRequest
                    textFormat: Text.PlainText
                    font: sheets.titleStyle.font
                    color: sheets.titleStyle.color
                }
                Text {
                    objectName: "revokeFormText"
                    width: parent.width
                    // Rich text: styled text has no medium weight for the second run. Both runs are
                    // our own texts, escaped.
                    text: ViewKit.markup(AppStrings.helpUsUnderstandWhyYouReally)
                          + "<span style=\"font-weight:500\">" + ViewKit.markup(AppStrings.noAiAnswersPlease) + "</span>"
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    font: sheets.bodyStyle.font
                    color: sheets.bodyStyle.color
                }
                Rectangle {
                    objectName: "reasonBox"
                    width: parent.width
                    height: 135 * sheets.s
                    radius: 12 * sheets.s
                    color: "transparent"
                    border.width: reason.activeFocus ? 2 * sheets.s : 1.5 * sheets.s
                    border.color: reason.activeFocus ? AppColors.blackPearl
                                                     : ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.09)

                    // A click anywhere in the box, its margins included, puts the caret in the
                    // field; below the text, at its end.
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.IBeamCursor
                        onClicked: {
                            reason.forceActiveFocus();
                            reason.cursorPosition = reason.length;
                        }
                    }

                    Flickable {
                        id: reasonFlick
                        anchors.fill: parent
                        anchors.margins: 12 * sheets.s
                        contentHeight: reason.height
                        clip: true

                        TextEdit {
                            id: reason
                            objectName: "reasonField"
                            width: reasonFlick.width
                            // At least as tall as the box, so a click below the last line lands in it.
                            height: Math.max(reasonFlick.height, reason.contentHeight)
                            text: sheets.page ? sheets.page.reason : ""
                            wrapMode: TextEdit.Wrap
                            font: sheets.bodyStyle.font
                            color: sheets.bodyStyle.color
                            selectByMouse: true
                            activeFocusOnTab: true
                            // Tab moves on rather than typing a tab: the keyboard never stays trapped here.
                            Keys.onTabPressed: reason.nextItemInFocusChain(true).forceActiveFocus()
                            Keys.onBacktabPressed: reason.nextItemInFocusChain(false).forceActiveFocus()
                            Accessible.name: AppStrings.iWantToRevokeMyDevice
                            onTextChanged: if (sheets.page) sheets.page.reason = text

                            Text {
                                visible: reason.text.length === 0
                                width: parent.width
                                text: AppStrings.iWantToRevokeMyDevice
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: sheets.bodyStyle.font
                                color: sheets.bodyStyle.color
                                opacity: 0.5
                            }
                        }
                    }
                }
                Text {
                    objectName: "revokeFormError"
                    visible: text.length > 0
                    width: parent.width
                    text: sheets.page ? sheets.page.revokeFormError : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: sheets.bodyStyle.font
                    color: AppColors.hauteCouture
                }
                PillButton {
                    id: submitReasonButton
                    objectName: "submitReasonButton"
                    readonly property bool active: sheets.page !== null && sheets.page.canSubmitReason
                    width: parent.width
                    label: AppStrings.submitRevokeRequest
                    icon: 57417
                    fill: submitReasonButton.active ? AppColors.nautilus : AppColors.buttonDisabled
                    onTap: if (submitReasonButton.active) sheets.page.onSubmitReason()
                }
            }

            // Request-under-review sheet.
            Column {
                visible: sheets.kind === LoginPage.InReviewSheet
                width: parent.width
                spacing: 16 * sheets.s

                ScallopBadge {
                    objectName: "badge"
                    width: 85 * sheets.s
                    height: 85 * sheets.s
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)

                    Text {
                        anchors.centerIn: parent
                        text: ViewKit.glyph(59016)
                        font.family: "Lucide"
                        font.pixelSize: Math.round(41.5 * sheets.s)
                        color: AppColors.blackPearl
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: AppStrings.requestInReview
                    textFormat: Text.PlainText
                    font: sheets.titleStyle.font
                    color: sheets.titleStyle.color
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: AppStrings.weVeReceivedYourRequestAnd
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: sheets.bodyStyle.font
                    color: sheets.bodyStyle.color
                }
                PillButton {
                    id: ayeCaptainButton
                    objectName: "ayeCaptainButton"
                    width: parent.width
                    label: AppStrings.ayeCaptain
                    icon: 58071
                    iconSize: 22 * sheets.s
                    onTap: if (sheets.page) sheets.page.onDismiss()
                }
            }
        }
    }

}
