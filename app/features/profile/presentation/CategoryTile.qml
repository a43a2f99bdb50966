import QtQuick
import Velmora

// One category of personal data: the tick box, the title over the description, and the count
// ("Empty" when it holds nothing). An empty category cannot be ticked.
Tappable {
    id: tile
    required property var category
    property bool inert: false

    readonly property real s: AppScale.factor
    readonly property bool ticked: tile.category.ticked ?? false
    readonly property bool empty: tile.category.empty ?? false
    readonly property var titleStyle: AppText.sans(15, {weight: 600, color: AppColors.blackPearl, lh: 20})
    readonly property var descriptionStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6), lh: 18})
    readonly property var countStyle: AppText.sans(15, {weight: 600, color: AppColors.blackPearl})

    label: (tile.category.title ?? "") + ", " + (tile.category.count ?? "")
    radius: 14 * s
    pressable: !tile.empty && !tile.inert
    implicitHeight: Math.max(texts.implicitHeight, 24 * s) + 32 * s
    Accessible.checkable: !tile.empty
    Accessible.checked: tile.ticked

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: tile.radius
        color: AppColors.paper
        border.width: tile.ticked ? 1.5 * tile.s : 1
        border.color: tile.ticked ? AppColors.nautilus : ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
    }
    Rectangle {
        id: box
        objectName: "categoryBox"
        x: 16 * tile.s
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * tile.s
        height: 24 * tile.s
        radius: 6 * tile.s
        color: tile.ticked ? AppColors.blackPearl : "transparent"
        border.width: tile.ticked ? 0 : 1.5 * tile.s
        border.color: ViewKit.withAlpha(AppColors.blackPearl, tile.empty ? 0.2 : 0.6)
        Text {
            anchors.centerIn: parent
            visible: tile.ticked
            text: ViewKit.glyph(0xE06C)
            font.family: "Lucide"
            font.pixelSize: Math.round(16 * tile.s)
            color: AppColors.paper
        }
    }
    Column {
        id: texts
        anchors.left: box.right
        anchors.leftMargin: 14 * tile.s
        anchors.right: countText.left
        anchors.rightMargin: 12 * tile.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * tile.s
        Text {
            objectName: "categoryTitle"
            width: parent.width
            text: tile.category.title ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            opacity: tile.empty ? 0.4 : 1
            font: tile.titleStyle.font
            color: tile.titleStyle.color
        }
        Text {
            width: parent.width
            text: tile.category.description ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: tile.descriptionStyle.font
            color: tile.descriptionStyle.color
        }
    }
    Text {
        id: countText
        objectName: "categoryCount"
        anchors.right: parent.right
        anchors.rightMargin: 16 * tile.s
        anchors.verticalCenter: parent.verticalCenter
        text: tile.category.count ?? ""
        textFormat: Text.PlainText
        font: tile.countStyle.font
        color: tile.countStyle.color
    }
}
