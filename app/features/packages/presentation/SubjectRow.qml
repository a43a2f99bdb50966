import QtQuick
import Velmora
import Velmora.Packages

// One subject that may go into the bundle: a check circle, its title over its code, its price.
PackAction {
    id: row
    required property var subject
    readonly property real s: AppScale.factor
    readonly property bool picked: row.subject.picked
    readonly property var titleStyle: AppText.sans(14.5, {weight: 600, color: AppColors.blackPearl})
    readonly property var codeStyle: AppText.sans(12, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var priceStyle: AppText.sans(14.5, {weight: 700, color: AppColors.blackPearl})

    label: row.subject.title
    checkable: true
    checked: row.picked
    enabled: row.subject.enabled
    opacity: row.enabled ? 1 : 0.45
    implicitHeight: Math.max(texts.implicitHeight, 24 * s) + 24 * s

    Rectangle {
        anchors.fill: parent
        radius: 14 * row.s
        color: row.picked ? PackageKit.pickedWash : ViewKit.withAlpha(AppColors.blackPearl, 0.04)
        Behavior on color { ColorAnimation { duration: 180 } }
    }
    Rectangle {
        id: circle
        x: 12 * row.s
        anchors.verticalCenter: parent.verticalCenter
        width: 22 * row.s
        height: width
        radius: width / 2
        color: row.picked ? AppColors.nautilus : "transparent"
        border.width: row.picked ? 0 : 1.5 * row.s
        border.color: ViewKit.withAlpha(AppColors.blackPearl, 0.35)
        Behavior on color { ColorAnimation { duration: 180 } }
        Text {
            anchors.centerIn: parent
            visible: row.picked
            text: ViewKit.glyph(0xE06C)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(14 * row.s))
            color: AppColors.onFill(AppColors.nautilus)
        }
    }
    Column {
        id: texts
        x: circle.x + circle.width + 12 * row.s
        anchors.verticalCenter: parent.verticalCenter
        width: price.x - x - 12 * row.s
        Text {
            width: parent.width
            text: row.subject.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: row.titleStyle.font
            color: row.titleStyle.color
        }
        Text {
            width: parent.width
            text: row.subject.code
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: row.codeStyle.font
            color: row.codeStyle.color
        }
    }
    Text {
        id: price
        anchors.right: parent.right
        anchors.rightMargin: 14 * row.s
        anchors.verticalCenter: parent.verticalCenter
        text: row.subject.price
        textFormat: Text.PlainText
        font: row.priceStyle.font
        color: row.priceStyle.color
    }
}
