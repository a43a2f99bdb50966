import QtQuick
import Velmora
import Velmora.Search

// A category tile of the explore screen: a round badge with the category's icon and its name.
// The whole tile emits `tap`.
Item {
    id: tile
    required property string name

    signal tap

    readonly property real s: AppScale.factor

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tile.name
    Keys.onReturnPressed: tile.tap()
    Keys.onSpacePressed: tile.tap()

    Rectangle {
        anchors.fill: parent
        radius: 16 * tile.s
        color: AppColors.cardGray
    }
    Rectangle {
        id: badge
        x: 10 * tile.s
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(40 * tile.s, tile.height - 12 * tile.s)
        height: width
        radius: width / 2
        color: AppColors.nautilus

        Text {
            anchors.centerIn: parent
            text: ViewKit.glyph(CatalogueViews.categoryIcon(tile.name))
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(badge.width * 0.5))
            color: "white"
        }
    }
    Text {
        objectName: "tileName"
        anchors.left: badge.right
        anchors.leftMargin: 10 * tile.s
        anchors.right: parent.right
        anchors.rightMargin: 10 * tile.s
        anchors.verticalCenter: parent.verticalCenter
        text: tile.name
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: CatalogueViews.titleStyle.font
        color: CatalogueViews.titleStyle.color
        lineHeight: CatalogueViews.titleStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.tap()
    }
    FocusRing {
        controlRadius: 16 * tile.s
    }
}
