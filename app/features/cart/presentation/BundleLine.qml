pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One bundle in the cart: its kind and size, its price, its courses one line each, the saving
// when there is one, and the remove button when removing is offered.
Rectangle {
    id: line
    required property var bundle
    property bool removable: false

    signal remove

    readonly property real s: AppScale.factor
    readonly property real pad: 16 * s
    readonly property var titleStyle: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})
    readonly property var priceStyle: AppText.sans(20, {weight: 600, color: AppColors.blackPearl})
    readonly property var courseStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    readonly property var savingStyle: AppText.sans(14, {weight: 600, color: AppColors.accentText})

    implicitHeight: column.implicitHeight + 2 * pad
    radius: 16 * s
    color: ViewKit.withAlpha(AppColors.nautilus, 0.1)

    Column {
        id: column
        x: line.pad
        y: line.pad
        width: line.width - 2 * line.pad
        spacing: 8 * line.s

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, price.implicitHeight)

            Text {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                text: ViewKit.glyph(0xE129)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(20 * line.s))
                color: AppColors.nautilus
            }
            AppLabel {
                id: title
                objectName: "bundleTitle"
                x: icon.width + 10 * line.s
                width: price.x - x - 8 * line.s
                anchors.verticalCenter: parent.verticalCenter
                text: line.bundle.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: line.titleStyle.font
                color: line.titleStyle.color
            }
            AppLabel {
                id: price
                objectName: "bundlePrice"
                x: parent.width - width
                anchors.verticalCenter: parent.verticalCenter
                text: line.bundle.price
                textFormat: Text.PlainText
                font: line.priceStyle.font
                color: line.priceStyle.color
            }
        }
        Repeater {
            model: line.bundle.courseTitles
            delegate: Text {
                required property string modelData
                width: column.width
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: line.courseStyle.font
                color: line.courseStyle.color
            }
        }
        AppLabel {
            objectName: "bundleSaving"
            visible: line.bundle.savings !== ""
            text: line.bundle.savings
            textFormat: Text.PlainText
            font: line.savingStyle.font
            color: line.savingStyle.color
        }
        Item {
            visible: line.removable
            width: parent.width
            height: removeButton.height

            RemoveButton {
                id: removeButton
                objectName: "removeBundle"
                anchors.right: parent.right
                item: title.text
                onTap: line.remove()
            }
        }
    }
}
