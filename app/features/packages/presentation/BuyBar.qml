import QtQuick
import Velmora

// The bar along the bottom of a purchase screen: the price and an optional hint, then the action.
Rectangle {
    id: bar
    required property string price
    property string hint: ""
    default property alias action: actionSlot.data

    readonly property real s: AppScale.factor
    readonly property var priceStyle: AppText.display(22, {weight: 700, color: AppColors.blackPearl})
    readonly property var hintStyle: AppText.sans(12.5, {weight: 600, lh: 17, color: AppColors.nautilus})

    implicitHeight: Math.max(texts.implicitHeight, actionSlot.childrenRect.height) + 24 * s
    color: AppColors.paper

    Rectangle {
        // The raised edge.
        width: parent.width
        height: 8 * bar.s
        y: -height
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: ViewKit.withAlpha(AppColors.blackPearl, 0.10) }
        }
    }
    Column {
        id: texts
        x: 16 * bar.s
        anchors.verticalCenter: parent.verticalCenter
        width: bar.width - 32 * bar.s - 12 * bar.s - actionSlot.childrenRect.width
        Text {
            objectName: "barPrice"
            width: parent.width
            text: bar.price
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: bar.priceStyle.font
            color: bar.priceStyle.color
        }
        Text {
            objectName: "barHint"
            width: parent.width
            visible: bar.hint.length > 0
            text: bar.hint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: bar.hintStyle.font
            color: bar.hintStyle.color
        }
    }
    Item {
        id: actionSlot
        anchors.right: parent.right
        anchors.rightMargin: 16 * bar.s
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
