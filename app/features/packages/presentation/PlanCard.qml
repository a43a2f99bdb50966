pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Packages

// One paid package of the packages sheet as a choice card: badge, name, tag line, price and the
// feature table. The whole card is one tap target.
PackAction {
    id: card
    required property var plan
    property CountdownClock clock
    signal reload

    readonly property real s: AppScale.factor
    readonly property bool selected: card.plan.selected
    readonly property color ink: card.selected ? PackageKit.pickedInk : AppColors.blackPearl
    readonly property color softInk: card.selected ? ViewKit.withAlpha(PackageKit.pickedInk, 0.72)
                                                   : ViewKit.withAlpha(AppColors.blackPearl, 0.6)
    readonly property var nameStyle: AppText.display(18, {weight: 700, color: card.ink})
    readonly property var tagStyle: AppText.sans(12.5, {weight: 500, color: card.softInk})
    readonly property var priceStyle: AppText.display(24, {weight: 700, color: card.ink})
    readonly property var listStyle: AppText.sans(14, {weight: 500, color: card.softInk})
    readonly property var featureStyle: AppText.sans(13, {weight: 500, color: card.ink})

    label: card.plan.name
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
        opensAt: card.plan.badge === "countdown" ? card.plan.opensAt : undefined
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
            objectName: "planBadge"
            width: Math.min(implicitWidth, parent.width)
            selected: card.selected
            label: card.plan.badge === "owned" ? AppStrings.packYours
                 : card.plan.badge === "best" ? AppStrings.packRecommended
                 : card.plan.badge === "countdown" ? countdown.text : AppStrings.packOpenNow
            icon: card.plan.badge === "owned" ? 0xE06C : card.plan.badge === "best" ? 0xE176
                : card.plan.badge === "countdown" ? 0xE087 : 0xE1B4
            emphasised: card.plan.badge === "best"
        }
        OneLine {
            width: parent.width
            Text {
                text: card.plan.name
                textFormat: Text.PlainText
                font: card.nameStyle.font
                color: card.nameStyle.color
            }
        }
        OneLine {
            width: parent.width
            Text {
                text: card.plan.tag
                textFormat: Text.PlainText
                font: card.tagStyle.font
                color: card.tagStyle.color
            }
        }
        OneLine {
            width: parent.width
            lineHeight: 34
            Row {
                spacing: 6 * card.s
                Text {
                    id: price
                    objectName: "planPrice"
                    text: card.plan.price
                    textFormat: Text.PlainText
                    font: card.priceStyle.font
                    color: card.priceStyle.color
                }
                Text {
                    objectName: "planListPrice"
                    anchors.baseline: price.baseline
                    visible: card.plan.listPrice.length > 0
                    text: card.plan.listPrice
                    textFormat: Text.PlainText
                    font.family: card.listStyle.font.family
                    font.pixelSize: card.listStyle.font.pixelSize
                    font.strikeout: true
                    color: card.listStyle.color
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: ViewKit.withAlpha(card.ink, 0.15)
        }
        Repeater {
            model: card.plan.features
            delegate: OneLine {
                id: feature
                required property var modelData
                width: column.width
                Row {
                    spacing: 6 * card.s
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: ViewKit.glyph(feature.modelData.included ? 0xE226 : 0xE07E)
                        font.family: "Lucide"
                        font.pixelSize: Math.max(1, Math.round(14 * card.s))
                        color: feature.modelData.included ? (card.selected ? PackageKit.pickedInk : AppColors.nautilus)
                             : (card.selected ? ViewKit.withAlpha(PackageKit.pickedInk, 0.38)
                                              : ViewKit.withAlpha(AppColors.blackPearl, 0.3))
                        Accessible.role: Accessible.StaticText
                        Accessible.name: feature.modelData.included ? AppStrings.packIncluded : AppStrings.packNotIncluded
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: feature.modelData.label
                        textFormat: Text.PlainText
                        font: card.featureStyle.font
                        color: card.selected ? ViewKit.withAlpha(PackageKit.pickedInk, feature.modelData.included ? 1 : 0.45)
                             : ViewKit.withAlpha(AppColors.blackPearl, feature.modelData.included ? 1 : 0.4)
                    }
                }
            }
        }
    }
}
