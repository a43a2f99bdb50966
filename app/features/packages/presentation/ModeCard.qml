import QtQuick
import Velmora
import Velmora.Packages

// One bundle mode as a choice card: badge, title, subtitle and the lowest price per subject.
PackAction {
    id: card
    required property var mode
    property CountdownClock clock
    signal reload

    readonly property real s: AppScale.factor
    readonly property bool selected: card.mode.selected
    readonly property color ink: card.selected ? PackageKit.pickedInk : AppColors.blackPearl
    readonly property color softInk: card.selected ? ViewKit.withAlpha(PackageKit.pickedInk, 0.72)
                                                   : ViewKit.withAlpha(AppColors.blackPearl, 0.6)
    readonly property var titleStyle: AppText.display(18, {weight: 700, color: card.ink})
    readonly property var smallStyle: AppText.sans(12.5, {weight: 500, color: card.softInk})
    readonly property var priceStyle: AppText.display(24, {weight: 700, color: card.ink})

    label: card.mode.title
    checkable: true
    checked: card.selected
    implicitHeight: column.implicitHeight + 2 * frame.inset + 2 * frame.border.width

    ChoiceFrame {
        id: frame
        anchors.fill: parent
        selected: card.selected
    }
    OpeningCountdown {
        id: countdown
        opensAt: card.mode.badge === "countdown" ? card.mode.opensAt : undefined
        clock: card.clock
        onOpened: card.reload()
    }
    Column {
        id: column
        x: frame.inset + frame.border.width
        y: frame.inset + frame.border.width
        width: card.width - 2 * x
        spacing: 6 * card.s

        PackageBadge {
            objectName: "modeBadge"
            width: Math.min(implicitWidth, parent.width)
            selected: card.selected
            label: card.mode.badge === "countdown" ? countdown.text
                 : card.mode.badge === "best" ? AppStrings.packRecommended : AppStrings.packOpenNow
            icon: card.mode.badge === "countdown" ? 0xE087 : card.mode.badge === "best" ? 0xE176 : 0xE1B4
            emphasised: card.mode.badge === "best"
        }
        OneLine {
            width: parent.width
            Text {
                text: card.mode.title
                textFormat: Text.PlainText
                font: card.titleStyle.font
                color: card.titleStyle.color
            }
        }
        OneLine {
            width: parent.width
            Text {
                text: card.mode.subtitle
                textFormat: Text.PlainText
                font: card.smallStyle.font
                color: card.smallStyle.color
            }
        }
        Text {
            visible: card.mode.fromPrice.length > 0
            text: AppStrings.bundleFromWord
            textFormat: Text.PlainText
            font: card.smallStyle.font
            color: card.smallStyle.color
        }
        OneLine {
            width: parent.width
            visible: card.mode.fromPrice.length > 0
            Row {
                spacing: 4 * card.s
                Text {
                    id: fromPrice
                    objectName: "modeFromPrice"
                    text: card.mode.fromPrice
                    textFormat: Text.PlainText
                    font: card.priceStyle.font
                    color: card.priceStyle.color
                }
                Text {
                    anchors.baseline: fromPrice.baseline
                    text: AppStrings.bundleASubject
                    textFormat: Text.PlainText
                    font: card.smallStyle.font
                    color: card.smallStyle.color
                }
            }
        }
    }
}
