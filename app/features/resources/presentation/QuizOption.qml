import QtQuick
import Velmora
import Velmora.Resources

// One option of a quiz question: idle (tappable), right (filled, with a check), wrong (outlined,
// with a cross) or muted (dimmed). To a screen reader it is a radio button, checked once the
// student chose it.
ResourceTapTarget {
    id: option
    property string text: ""
    property int look: ResourcesPage.Idle
    property bool chosen: false

    readonly property real s: AppScale.factor
    readonly property color faint: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.09)
    readonly property var textStyle: AppText.sans(14, {ls: 0.25})

    enabled: option.look === ResourcesPage.Idle
    label: option.text
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: option.chosen
    ringRadius: 12 * option.s
    height: Math.max(48 * option.s, caption.implicitHeight + 26 * option.s)
    opacity: option.look === ResourcesPage.Muted ? 0.4 : 1

    Rectangle {
        anchors.fill: parent
        radius: 12 * option.s
        color: option.look === ResourcesPage.Right ? AppColors.blackPearl : AppColors.paper
        border.width: 1.5
        border.color: option.look === ResourcesPage.Wrong ? AppColors.blackPearl : option.faint
    }
    Text {
        id: caption
        x: 16 * option.s
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 44 * option.s
        text: option.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: option.textStyle.font
        color: option.look === ResourcesPage.Right ? AppColors.paper : AppColors.blackPearl
    }
    Text {
        objectName: option.look === ResourcesPage.Right ? "optionRight" : "optionWrong"
        visible: option.look === ResourcesPage.Right || option.look === ResourcesPage.Wrong
        x: parent.width - width - 16 * option.s
        anchors.verticalCenter: parent.verticalCenter
        text: ViewKit.glyph(option.look === ResourcesPage.Right ? 0xE06C : 0xE1B2)
        font.family: "Lucide"
        font.pixelSize: Math.round(18 * option.s)
        color: option.look === ResourcesPage.Right ? AppColors.paper : AppColors.blackPearl
    }
}
