pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// The student's own page: a spinner until the profile comes, the failure view with a retry, or
// one scrolling list: header, details and progress, the first payment, appearance and settings,
// "Log out" and the version line.
Rectangle {
    id: screen
    objectName: "profileScreen"
    property ProfilePage page

    readonly property real s: AppScale.factor
    readonly property bool wide: screen.Adaptive.isWide
    readonly property int look: screen.page ? screen.page.look : ProfilePage.Loading
    readonly property var profile: screen.page ? screen.page.profile : ({})
    readonly property var payment: screen.page ? screen.page.firstPayment : ({})
    readonly property var emptyStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6), lh: 20})
    readonly property var linkStyle: AppText.sans(14, {weight: 600, color: AppColors.nautilus})
    readonly property var chipStyle: AppText.sans(13, {weight: 500, color: AppColors.blackPearl})
    readonly property var versionLabelStyle: AppText.sans(13, {weight: 600, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var versionStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    color: AppColors.paper

    Spinner {
        objectName: "profileSpinner"
        anchors.centerIn: parent
        size: 36
        color: AppColors.nautilus
        visible: screen.look === ProfilePage.Loading
    }

    ErrorState {
        objectName: "profileError"
        anchors.fill: parent
        visible: screen.look === ProfilePage.Failure
        message: screen.page ? screen.page.message : ""
        onRetry: screen.page.onRetry()
    }

    Flickable {
        id: list
        objectName: "profileList"
        FocusScroll.enabled: true
        anchors.fill: parent
        visible: screen.look === ProfilePage.Content
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: content
            width: list.width

            ProfileHeader {
                width: parent.width
                name: screen.profile.name ?? ""
                joined: screen.profile.joined ?? ""
                avatar: screen.profile.avatar ?? ""
                photoBusy: screen.page ? screen.page.photoBusy : false
                wide: screen.wide
                onPhoto: screen.page.onPhoto()
                onBack: screen.page.onBack()
            }

            // Wide: the details and the progress card side by side, equally high.
            Item {
                id: sideBySide
                visible: screen.wide
                width: parent.width
                height: visible ? Math.max(leftColumn.height, rightColumn.height) : 0

                readonly property real half: width / 2
                readonly property real cardHeight: Math.max(detailRows.implicitHeight + 36 * screen.s, 327)
                readonly property real natural: cardHeight * 364 / 327
                readonly property real cap: half - 48
                readonly property bool capped: natural > cap

                Column {
                    id: leftColumn
                    width: sideBySide.half
                    SectionHeading {
                        width: parent.width
                        above: 0
                        text: AppStrings.yourDetails2
                        Tappable {
                            objectName: "editDetailsButtonWide"
                            width: (15.8 + 16) * screen.s
                            height: (15.8 + 16) * screen.s
                            radius: 8 * screen.s
                            label: AppStrings.editDetails
                            onTap: screen.page.onEdit()
                            Text {
                                anchors.centerIn: parent
                                text: ViewKit.glyph(0xE1F9)
                                font.family: "Lucide"
                                font.pixelSize: Math.round(15.8 * screen.s)
                                color: AppColors.blackPearl
                            }
                        }
                    }
                    Rectangle {
                        id: wideCard
                        x: 24 * screen.s
                        width: parent.width - 48 * screen.s
                        height: sideBySide.cardHeight
                        radius: 16 * screen.s
                        color: AppColors.openBook
                    }
                }
                Column {
                    id: rightColumn
                    x: sideBySide.half
                    width: sideBySide.half
                    SectionHeading {
                        width: parent.width
                        above: 0
                        text: AppStrings.myProgress2
                    }
                    ProgressCard {
                        objectName: "wideProgressCard"
                        width: sideBySide.capped ? sideBySide.cap + 48 * screen.s : sideBySide.natural + 48 * screen.s
                        height: sideBySide.capped ? sideBySide.cap * 327 / 364 : sideBySide.cardHeight
                        visible: screen.wide
                        onProgress: screen.page.onProgress()
                    }
                }
            }

            // Narrow: the details, then the progress card 327 high.
            Column {
                visible: !screen.wide
                width: parent.width
                SectionHeading {
                    width: parent.width
                    above: 0
                    text: AppStrings.yourDetails2
                    Tappable {
                        objectName: "editDetailsButton"
                        width: (15.8 + 16) * screen.s
                        height: (15.8 + 16) * screen.s
                        radius: 8 * screen.s
                        label: AppStrings.editDetails
                        onTap: screen.page.onEdit()
                        Text {
                            anchors.centerIn: parent
                            text: ViewKit.glyph(0xE1F9)
                            font.family: "Lucide"
                            font.pixelSize: Math.round(15.8 * screen.s)
                            color: AppColors.blackPearl
                        }
                    }
                }
                Rectangle {
                    id: narrowCard
                    x: 24 * screen.s
                    width: parent.width - 48 * screen.s
                    height: detailRows.implicitHeight + 36 * screen.s
                    radius: 16 * screen.s
                    color: AppColors.openBook
                    // One set of rows, moved into whichever card the width shows.
                    DetailRows {
                        id: detailRows
                        parent: screen.wide ? wideCard : narrowCard
                        x: 18 * screen.s
                        y: screen.wide ? (wideCard.height - height) / 2 : 18 * screen.s
                        width: (screen.wide ? wideCard.width : narrowCard.width) - 36 * screen.s
                        profile: screen.profile
                        onMudras: screen.page.onMudras()
                    }
                }
                SectionHeading {
                    width: parent.width
                    text: AppStrings.myProgress2
                }
                ProgressCard {
                    objectName: "narrowProgressCard"
                    width: parent.width
                    height: 327
                    visible: !screen.wide
                    onProgress: screen.page.onProgress()
                }
            }

            SectionHeading {
                width: parent.width
                text: AppStrings.paymentHistory
            }
            AppLabel {
                objectName: "noPaymentsText"
                visible: screen.payment.id === undefined
                x: 24 * screen.s
                width: parent.width - 48 * screen.s
                text: AppStrings.thereSNothingHereJustYet2
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.emptyStyle.font
                color: screen.emptyStyle.color
                lineHeight: screen.emptyStyle.lineHeight
                lineHeightMode: Text.FixedHeight
            }
            Column {
                visible: screen.payment.id !== undefined
                x: 24 * screen.s
                width: parent.width - 48 * screen.s
                spacing: 8 * screen.s
                PaymentTile {
                    objectName: "profilePaymentTile"
                    width: parent.width
                    payment: screen.payment
                    onTap: screen.page.onOpenPayment()
                }
                Tappable {
                    objectName: "viewAllPayments"
                    width: viewAll.implicitWidth + 8 * screen.s
                    height: 32 * screen.s
                    radius: 6 * screen.s
                    label: AppStrings.viewAllPayments
                    onTap: screen.page.onPaymentHistory()
                    Text {
                        id: viewAll
                        anchors.verticalCenter: parent.verticalCenter
                        text: AppStrings.viewAllPayments
                        textFormat: Text.PlainText
                        font: screen.linkStyle.font
                        color: screen.linkStyle.color
                    }
                }
            }

            SectionHeading {
                width: parent.width
                text: AppStrings.settings
            }
            Column {
                x: 24 * screen.s
                width: parent.width - 48 * screen.s
                spacing: 8 * screen.s

                Rectangle {
                    objectName: "appearanceRow"
                    width: parent.width
                    height: 56 * screen.s
                    radius: 16 * screen.s
                    color: AppColors.openBook
                    AppLabel {
                        x: 18 * screen.s
                        anchors.verticalCenter: parent.verticalCenter
                        text: AppStrings.appearance
                        textFormat: Text.PlainText
                        font: screen.chipStyle.font
                        color: screen.chipStyle.color
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * screen.s
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6 * screen.s
                        Repeater {
                            model: [
                                {mode: "system", label: AppStrings.themeSystem},
                                {mode: "light", label: AppStrings.themeLight},
                                {mode: "dark", label: AppStrings.themeDark}
                            ]
                            delegate: Tappable {
                                id: chip
                                required property var modelData
                                readonly property bool current: ThemeController.mode === chip.modelData.mode
                                objectName: "themeChip_" + chip.modelData.mode
                                width: chipText.implicitWidth + 24 * screen.s
                                height: 32 * screen.s
                                radius: height / 2
                                label: AppStrings.appearance + ": " + chip.modelData.label
                                Accessible.checkable: true
                                Accessible.checked: chip.current
                                onTap: screen.page.onTheme(chip.modelData.mode)
                                Rectangle {
                                    anchors.fill: parent
                                    radius: parent.radius
                                    color: chip.current ? AppColors.blackPearl : "transparent"
                                    border.width: chip.current ? 0 : 1
                                    border.color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)
                                }
                                Text {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: chip.modelData.label
                                    textFormat: Text.PlainText
                                    font: screen.chipStyle.font
                                    color: chip.current ? AppColors.paper : AppColors.blackPearl
                                }
                            }
                        }
                    }
                }

                SettingsRow {
                    objectName: "referRow"
                    width: parent.width
                    text: AppStrings.referAFriend
                    onTap: screen.page.onInvite()
                }
                SettingsRow {
                    objectName: "languageRow"
                    width: parent.width
                    text: AppStrings.language
                    onTap: screen.page.onLanguage()
                }
                SettingsRow {
                    objectName: "notificationsRow"
                    width: parent.width
                    text: AppStrings.notifications2
                    onTap: screen.page.onNotificationSettings()
                }
                SettingsRow {
                    objectName: "termsRow"
                    width: parent.width
                    text: AppStrings.termsConditions
                    onTap: screen.page.onTerms()
                }
                SettingsRow {
                    objectName: "privacyRow"
                    width: parent.width
                    text: AppStrings.privacyPolicy2
                    onTap: screen.page.onPrivacy()
                }
                SettingsRow {
                    objectName: "passwordRow"
                    width: parent.width
                    text: AppStrings.resetPassword
                    onTap: screen.page.onPassword()
                }
                SettingsRow {
                    objectName: "myDataRow"
                    width: parent.width
                    text: AppStrings.myData
                    onTap: screen.page.onMyData()
                }
            }

            Item {
                width: 1
                height: 28 * screen.s
            }
            PillButton {
                objectName: "logOutButton"
                x: 24 * screen.s
                width: parent.width - 48 * screen.s
                height: 47 * screen.s
                label: AppStrings.logOut
                icon: 0xE049
                onTap: screen.page.onSignOut()
            }
            Item {
                width: 1
                height: 20 * screen.s
            }
            Row {
                objectName: "versionLine"
                anchors.horizontalCenter: parent.horizontalCenter
                AppLabel {
                    text: AppStrings.version
                    textFormat: Text.PlainText
                    font: screen.versionLabelStyle.font
                    color: screen.versionLabelStyle.color
                }
                AppLabel {
                    objectName: "versionText"
                    text: screen.page ? screen.page.version : ""
                    textFormat: Text.PlainText
                    font: screen.versionStyle.font
                    color: screen.versionStyle.color
                }
            }
            Item {
                width: 1
                height: 32 * screen.s
            }
        }
    }
}
