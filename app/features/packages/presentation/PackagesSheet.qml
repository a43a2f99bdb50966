pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Packages

// The packages sheet of one course: the paid packages as cards, the free preview and the bundle
// teaser when offered, and the buy bar of the chosen package. At most 92 % of the window high.
Item {
    id: sheet
    objectName: "packagesSheet"
    property PackagesSheetState sheetState
    signal close

    readonly property real s: AppScale.factor
    readonly property int look: sheet.sheetState ? sheet.sheetState.look : PackagesSheetState.Loading
    readonly property var titleStyle: AppText.display(20, {weight: 700, color: AppColors.blackPearl})
    readonly property var subtitleStyle: AppText.sans(13, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var headingStyle: AppText.sans(15, {weight: 700, color: AppColors.blackPearl})
    readonly property var smallStyle: AppText.sans(12.5, {weight: 600, color: AppColors.nautilus})
    readonly property var bodyStyle: AppText.sans(14, {weight: 500, color: AppColors.blackPearl})
    readonly property real headerHeight: 20 * s + header.height + 8 * s
    readonly property real barHeight: bar.visible ? bar.height : 0

    implicitHeight: Math.min(sheet.headerHeight + body.wanted + sheet.barHeight, 0.92 * sheet.Window.height)

    Rectangle {
        // The drag handle.
        y: 8 * sheet.s
        anchors.horizontalCenter: parent.horizontalCenter
        width: 36 * sheet.s
        height: 4 * sheet.s
        radius: 2 * sheet.s
        color: ViewKit.withAlpha(AppColors.blackPearl, 0.2)
    }
    Item {
        id: header
        x: 20 * sheet.s
        y: 20 * sheet.s
        width: sheet.width - 40 * sheet.s
        height: Math.max(titles.height, closeButton.height)

        Column {
            id: titles
            width: parent.width - closeButton.width - 8 * sheet.s
            OneLine {
                width: parent.width
                Text {
                    objectName: "packagesTitle"
                    text: AppStrings.packagesTitle
                    textFormat: Text.PlainText
                    font: sheet.titleStyle.font
                    color: sheet.titleStyle.color
                }
            }
            Text {
                objectName: "packagesSubtitle"
                width: parent.width
                text: sheet.sheetState ? sheet.sheetState.subtitle : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: sheet.subtitleStyle.font
                color: sheet.subtitleStyle.color
            }
        }
        PackAction {
            id: closeButton
            objectName: "packagesClose"
            anchors.right: parent.right
            width: 36 * sheet.s
            height: 36 * sheet.s
            label: AppStrings.close
            ringRadius: 18 * sheet.s
            onTap: sheet.close()
            Text {
                anchors.centerIn: parent
                text: ViewKit.glyph(0xE1B2)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(20 * sheet.s))
                color: AppColors.blackPearl
            }
        }
    }

    Item {
        id: body
        readonly property real wanted: sheet.look === PackagesSheetState.Loaded ? content.implicitHeight + 32 * sheet.s
                                                                                : 200 * sheet.s
        y: sheet.headerHeight
        width: sheet.width
        height: sheet.height - sheet.headerHeight - sheet.barHeight

        Spinner {
            objectName: "packagesSpinner"
            anchors.centerIn: parent
            size: 24
            visible: sheet.look === PackagesSheetState.Loading
        }
        Column {
            objectName: "packagesFailure"
            anchors.centerIn: parent
            width: parent.width - 40 * sheet.s
            spacing: 12 * sheet.s
            visible: sheet.look === PackagesSheetState.Failed
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppStrings.packRetry
                textFormat: Text.PlainText
                font: sheet.bodyStyle.font
                color: sheet.bodyStyle.color
            }
            PackButton {
                objectName: "packagesRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: AppStrings.packTryAgain
                onClicked: sheet.sheetState.load()
            }
            PackAction {
                objectName: "packagesFailureFree"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: sheet.sheetState ? sheet.sheetState.canContinueFree : false
                width: freeText.implicitWidth + 24 * sheet.s
                height: 40 * sheet.s
                label: AppStrings.packContinueFree
                onTap: sheet.sheetState.continueFree()
                Text {
                    id: freeText
                    anchors.centerIn: parent
                    text: AppStrings.packContinueFree
                    textFormat: Text.PlainText
                    font: sheet.headingStyle.font
                    color: AppColors.nautilus
                }
            }
        }
        Flickable {
            anchors.fill: parent
            visible: sheet.look === PackagesSheetState.Loaded
            contentWidth: width
            contentHeight: content.implicitHeight + 32 * sheet.s
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: content
                x: 20 * sheet.s
                y: 16 * sheet.s
                width: sheet.width - 40 * sheet.s
                spacing: 14 * sheet.s

                Item {
                    width: parent.width
                    height: Math.max(choose.height, units.height)
                    Text {
                        id: choose
                        text: AppStrings.bundleChoosePackage
                        textFormat: Text.PlainText
                        font: sheet.headingStyle.font
                        color: sheet.headingStyle.color
                    }
                    Text {
                        id: units
                        objectName: "packagesUnits"
                        anchors.right: parent.right
                        anchors.verticalCenter: choose.verticalCenter
                        text: sheet.sheetState ? sheet.sheetState.unitsText : ""
                        textFormat: Text.PlainText
                        font: sheet.smallStyle.font
                        color: sheet.smallStyle.color
                    }
                }
                Row {
                    id: cards
                    width: parent.width
                    spacing: 10 * sheet.s
                    readonly property int n: repeater.count
                    readonly property real tallest: {
                        let h = 0;
                        for (let i = 0; i < repeater.count; ++i)
                            h = Math.max(h, repeater.itemAt(i) ? repeater.itemAt(i).implicitHeight : 0);
                        return h;
                    }
                    Repeater {
                        id: repeater
                        // By count, so a change of choice keeps the cards (and the keyboard focus).
                        model: sheet.sheetState ? sheet.sheetState.plans.length : 0
                        delegate: PlanCard {
                            required property int index
                            readonly property var modelData: (sheet.sheetState ? sheet.sheetState.plans[index] : undefined)
                                                              || ({key: "", name: "", tag: "", price: "", listPrice: "", selected: false, owned: false, badge: "", opensAt: undefined, features: []})
                            objectName: "plan_" + modelData.key
                            plan: modelData
                            clock: sheet.sheetState ? sheet.sheetState.clock : null
                            width: (cards.width - (cards.n - 1) * cards.spacing) / Math.max(1, cards.n)
                            height: cards.tallest
                            onTap: sheet.sheetState.select(modelData.key)
                            onReload: sheet.sheetState.load()
                        }
                    }
                }
                ChoiceFrame {
                    objectName: "freeCard"
                    visible: sheet.sheetState ? sheet.sheetState.offersFree : false
                    width: parent.width
                    height: visible ? Math.max(freeTexts.implicitHeight, freeButton.height) + 24 * sheet.s : 0
                    Column {
                        id: freeTexts
                        x: 12 * sheet.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: (parent.width - 34 * sheet.s) * 3 / 5
                        Text {
                            width: parent.width
                            text: AppStrings.packFreeName + " · " + AppStrings.packFree
                            textFormat: Text.PlainText
                            font: sheet.headingStyle.font
                            color: sheet.headingStyle.color
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: sheet.sheetState ? sheet.sheetState.freeFeatures : ""
                            textFormat: Text.PlainText
                            font: sheet.subtitleStyle.font
                            color: sheet.subtitleStyle.color
                        }
                    }
                    PackAction {
                        id: freeButton
                        objectName: "freeContinue"
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * sheet.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(freeLabel.implicitWidth + 28 * sheet.s, (parent.width - 34 * sheet.s) * 2 / 5)
                        height: 40 * sheet.s
                        label: AppStrings.packContinueFree
                        ringRadius: 20 * sheet.s
                        onTap: sheet.sheetState.continueFree()
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: "transparent"
                            border.width: 1
                            border.color: AppColors.nautilus
                        }
                        Text {
                            id: freeLabel
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 28 * sheet.s)
                            elide: Text.ElideRight
                            text: AppStrings.packContinueFree
                            textFormat: Text.PlainText
                            font: sheet.smallStyle.font
                            color: AppColors.nautilus
                        }
                    }
                }
                PackAction {
                    id: strip
                    objectName: "bundleStrip"
                    visible: sheet.sheetState ? sheet.sheetState.bundleFrom.length > 0 : false
                    width: parent.width
                    height: visible ? stripRow.height + 24 * sheet.s : 0
                    label: AppStrings.packBundleTitle
                    onTap: sheet.sheetState.openBundles()
                    Rectangle {
                        anchors.fill: parent
                        radius: 14 * sheet.s
                        color: ViewKit.withAlpha(AppColors.nautilus, 0.08)
                    }
                    Row {
                        id: stripRow
                        x: 12 * sheet.s
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12 * sheet.s
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: ViewKit.glyph(0xE268)
                            font.family: "Lucide"
                            font.pixelSize: Math.max(1, Math.round(22 * sheet.s))
                            color: AppColors.nautilus
                        }
                        Column {
                            width: strip.width - 24 * sheet.s - 2 * 22 * sheet.s - 20 * sheet.s
                            Text {
                                width: parent.width
                                text: AppStrings.packBundleTitle
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: sheet.headingStyle.font
                                color: sheet.headingStyle.color
                            }
                            Text {
                                objectName: "bundleFrom"
                                width: parent.width
                                text: sheet.sheetState ? sheet.sheetState.bundleFrom : ""
                                textFormat: Text.PlainText
                                font: sheet.smallStyle.font
                                color: sheet.smallStyle.color
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: ViewKit.glyph(0xE06F)
                            font.family: "Lucide"
                            font.pixelSize: Math.max(1, Math.round(18 * sheet.s))
                            color: AppColors.nautilus
                        }
                    }
                }
            }
        }
    }

    BuyBar {
        id: bar
        objectName: "packagesBar"
        anchors.bottom: parent.bottom
        width: sheet.width
        visible: sheet.sheetState ? sheet.sheetState.hasBar : false
        price: sheet.sheetState ? sheet.sheetState.barPrice : ""
        hint: sheet.sheetState ? sheet.sheetState.barHint : ""

        OpeningCountdown {
            id: barCountdown
            // A new countdown per package, so choosing the other one starts afresh.
            opensAt: sheet.sheetState && sheet.sheetState.barAction === PackagesSheetState.Countdown
                     ? sheet.sheetState.barOpensAt : undefined
            clock: sheet.sheetState ? sheet.sheetState.clock : null
        }
        PackButton {
            objectName: "packagesBuy"
            enabled: sheet.sheetState ? sheet.sheetState.barAction === PackagesSheetState.Buy : false
            busy: sheet.sheetState ? sheet.sheetState.busy : false
            label: sheet.sheetState && sheet.sheetState.barAction === PackagesSheetState.Countdown
                   ? barCountdown.text : (sheet.sheetState ? sheet.sheetState.buyLabel : "")
            onClicked: sheet.sheetState.buy()
        }
    }
}
