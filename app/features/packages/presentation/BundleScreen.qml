pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Packages

// The bundle page: the failure view, a ring while loading, the not-on-sale note, or the list of
// benefits, mode cards, price steps and subjects; the buy bar below once options exist.
Rectangle {
    id: screen
    objectName: "bundleScreen"
    property BundlePage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : BundlePage.Loading
    readonly property var titleStyle: AppText.sans(26, {weight: 600, color: AppColors.blackPearl})
    readonly property var headlineStyle: AppText.display(26, {weight: 700, color: AppColors.blackPearl})
    readonly property var headingStyle: AppText.sans(16, {weight: 700, color: AppColors.blackPearl})
    readonly property var lightStyle: AppText.sans(13, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var bodyStyle: AppText.sans(14.5, {weight: 500, color: AppColors.blackPearl})

    color: AppColors.paper

    VelmoraTopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        onBack: screen.page.onBack()
    }
    Text {
        id: heading
        objectName: "bundleHeading"
        anchors.top: topBar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1120 * screen.s) - 32 * screen.s
        text: AppStrings.bundleTitle
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: screen.titleStyle.font
        color: screen.titleStyle.color
    }

    Item {
        id: body
        anchors.top: heading.bottom
        anchors.bottom: bar.visible ? bar.top : parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1120 * screen.s)

        Column {
            objectName: "bundleFailure"
            anchors.centerIn: parent
            width: parent.width - 40 * screen.s
            spacing: 12 * screen.s
            visible: screen.look === BundlePage.Failed
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppStrings.packRetry
                textFormat: Text.PlainText
                font: screen.bodyStyle.font
                color: screen.bodyStyle.color
            }
            PackButton {
                objectName: "bundleRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: AppStrings.packTryAgain
                onClicked: screen.page.load()
            }
        }
        Spinner {
            objectName: "bundleSpinner"
            anchors.centerIn: parent
            visible: screen.look === BundlePage.Loading
        }
        Text {
            objectName: "bundleClosed"
            anchors.centerIn: parent
            width: parent.width - 40 * screen.s
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: screen.look === BundlePage.NotOnSale
            text: AppStrings.bundleClosed
            textFormat: Text.PlainText
            font: screen.bodyStyle.font
            color: screen.bodyStyle.color
        }

        Flickable {
            id: scroller
            objectName: "bundleList"
            FocusScroll.enabled: true
            anchors.fill: parent
            visible: screen.look === BundlePage.Ready
            contentWidth: width
            contentHeight: list.implicitHeight + 40 * screen.s
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: list
                x: 16 * screen.s
                y: 16 * screen.s
                width: scroller.width - 32 * screen.s
                spacing: 16 * screen.s

                RoundedPicture {
                    objectName: "bundleHero"
                    width: parent.width
                    height: width / 2
                    radius: 16 * screen.s
                    source: "qrc:/assets/images/bundle_hero.webp"
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: AppStrings.bundleHeadline
                    textFormat: Text.PlainText
                    font: screen.headlineStyle.font
                    color: screen.headlineStyle.color
                }
                Benefit {
                    width: parent.width
                    icon: 0xE1FF
                    title: AppStrings.bundleWeakTitle
                    body: AppStrings.bundleWeakBody
                }
                Benefit {
                    width: parent.width
                    icon: 0xE087
                    title: AppStrings.bundleNightTitle
                    body: AppStrings.bundleNightBody
                }
                Benefit {
                    objectName: "bundleSaving"
                    width: parent.width
                    icon: 0xE13A
                    title: screen.page ? screen.page.savingTitle : ""
                    body: screen.page ? screen.page.savingBody : ""
                }
                Item {
                    width: parent.width
                    height: Math.max(choosePackage.height, infoButton.height)
                    Text {
                        id: choosePackage
                        anchors.verticalCenter: parent.verticalCenter
                        text: AppStrings.bundleChoosePackage
                        textFormat: Text.PlainText
                        font: screen.headingStyle.font
                        color: screen.headingStyle.color
                    }
                    PackAction {
                        id: infoButton
                        objectName: "bundleInfo"
                        anchors.left: choosePackage.right
                        anchors.leftMargin: 4 * screen.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * screen.s
                        height: 32 * screen.s
                        ringRadius: 16 * screen.s
                        label: AppStrings.bundleInfoTitle
                        onTap: screen.page.info()
                        Text {
                            anchors.centerIn: parent
                            text: ViewKit.glyph(0xE0F9)
                            font.family: "Lucide"
                            font.pixelSize: Math.max(1, Math.round(18 * screen.s))
                            color: AppColors.nautilus
                        }
                    }
                }
                Row {
                    id: modeCards
                    width: parent.width
                    spacing: 10 * screen.s
                    Repeater {
                        id: modeRepeater
                        // By count, so a change keeps the cards (and the keyboard focus).
                        model: screen.page ? screen.page.modes.length : 0
                        delegate: ModeCard {
                            required property int index
                            readonly property var modelData: (screen.page ? screen.page.modes[index] : undefined)
                                                              || ({key: "", title: "", subtitle: "", selected: false, badge: "", opensAt: undefined, fromPrice: ""})
                            objectName: "mode_" + modelData.key
                            mode: modelData
                            clock: screen.page ? screen.page.clock : null
                            width: (modeCards.width - (modeRepeater.count - 1) * modeCards.spacing) / Math.max(1, modeRepeater.count)
                            height: modeCards.tallest
                            onTap: screen.page.pickMode(modelData.key)
                            onReload: screen.page.load()
                        }
                    }
                    readonly property real tallest: {
                        let h = 0;
                        for (let i = 0; i < modeRepeater.count; ++i)
                            h = Math.max(h, modeRepeater.itemAt(i) ? modeRepeater.itemAt(i).implicitHeight : 0);
                        return h;
                    }
                }
                Text {
                    visible: screen.page ? screen.page.hasCurrent : false
                    text: AppStrings.bundleChooseSize
                    textFormat: Text.PlainText
                    font: screen.headingStyle.font
                    color: screen.headingStyle.color
                }
                PriceSteps {
                    objectName: "bundleSteps"
                    visible: screen.page ? screen.page.hasCurrent : false
                    width: parent.width
                    steps: screen.page ? screen.page.steps : []
                    onPick: size => screen.page.pickSize(size)
                }
                Item {
                    width: parent.width
                    height: pickHeading.height
                    Text {
                        id: pickHeading
                        text: AppStrings.bundlePickSubjects
                        textFormat: Text.PlainText
                        font: screen.headingStyle.font
                        color: screen.headingStyle.color
                    }
                    Text {
                        objectName: "bundlePicked"
                        anchors.right: parent.right
                        anchors.baseline: pickHeading.baseline
                        text: screen.page ? screen.page.pickedText : ""
                        textFormat: Text.PlainText
                        font: screen.lightStyle.font
                        color: screen.lightStyle.color
                    }
                }
                Text {
                    objectName: "bundleNudge"
                    width: parent.width
                    wrapMode: Text.Wrap
                    visible: text.length > 0
                    text: screen.page ? screen.page.nudgeText : ""
                    textFormat: Text.PlainText
                    font: screen.lightStyle.font
                    color: AppColors.nautilus
                }
                Text {
                    objectName: "bundleNothing"
                    visible: subjectRepeater.count === 0
                    text: AppStrings.bundleNothing
                    textFormat: Text.PlainText
                    font: screen.bodyStyle.font
                    color: screen.bodyStyle.color
                }
                Repeater {
                    id: subjectRepeater
                    model: screen.page ? screen.page.subjects.length : 0
                    delegate: SubjectRow {
                        required property int index
                        readonly property var modelData: (screen.page ? screen.page.subjects[index] : undefined)
                                                          || ({courseId: "", title: "", code: "", price: "", picked: false, enabled: false})
                        objectName: "subject_" + modelData.courseId
                        width: list.width
                        subject: modelData
                        onTap: screen.page.toggle(modelData.courseId)
                    }
                }
            }
        }
    }

    BuyBar {
        id: bar
        objectName: "bundleBar"
        anchors.bottom: parent.bottom
        width: parent.width
        visible: screen.page ? screen.page.hasBar : false
        price: screen.page ? screen.page.barPrice : ""
        hint: screen.page ? screen.page.barHint : ""

        OpeningCountdown {
            id: barCountdown
            opensAt: screen.page && screen.page.barCountdown ? screen.page.barOpensAt : undefined
            clock: screen.page ? screen.page.clock : null
            onOpened: screen.page.load()
        }
        PackButton {
            objectName: "bundleBuy"
            enabled: screen.page ? screen.page.canBuyNow : false
            busy: screen.page ? screen.page.busy : false
            label: screen.page && screen.page.barCountdown ? barCountdown.text : AppStrings.bundleBuy
            onClicked: screen.page.buy()
        }
    }
}
