import QtQuick
import Velmora
import Velmora.Search

// A programme in the explore screen's panel: its name over its number of courses, and a round
// outlined badge with its icon. The whole band emits `tap`.
Item {
    id: band
    required property string name
    required property int courseCount

    signal tap

    readonly property real s: AppScale.factor
    readonly property var nameStyle: AppText.sans(15, {weight: 600, color: AppColors.blackPearl, lh: 20})
    readonly property var countStyle: AppText.sans(13, {color: AppColors.textBlack60, lh: 18})

    implicitWidth: 320
    implicitHeight: Math.max(texts.implicitHeight, badge.height) + 24 * s

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: band.name
    Keys.onReturnPressed: band.tap()
    Keys.onSpacePressed: band.tap()

    Rectangle {
        anchors.fill: parent
        radius: 16 * band.s
        color: AppColors.paper
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 16 * band.s
        anchors.right: badge.left
        anchors.rightMargin: 12 * band.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * band.s

        Text {
            objectName: "branchName"
            width: parent.width
            text: band.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: band.nameStyle.font
            color: band.nameStyle.color
            lineHeight: band.nameStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            objectName: "branchCount"
            width: parent.width
            text: AppStrings.courseCount(band.courseCount)
            textFormat: Text.PlainText
            font: band.countStyle.font
            color: band.countStyle.color
        }
    }
    Rectangle {
        id: badge
        anchors.right: parent.right
        anchors.rightMargin: 14 * band.s
        anchors.verticalCenter: parent.verticalCenter
        width: 44 * band.s
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: AppColors.tabDivider

        Text {
            anchors.centerIn: parent
            text: ViewKit.glyph(CatalogueViews.branchIcon(band.name))
            font.family: "Lucide"
            font.pixelSize: Math.round(20 * band.s)
            color: AppColors.threeAmInShibuya
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: band.tap()
    }
    FocusRing {
        controlRadius: 16 * band.s
    }
}
