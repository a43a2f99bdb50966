import QtQuick
import Velmora
import Velmora.Search

// A course as a card, `CatalogueViews.courseCardHeight` high with corners rounded 20: the cover
// picture across the top, the title, the code and, at the bottom, the tag when there is one. The
// whole card emits `tap`.
Item {
    id: card
    required property string title
    required property string code
    required property string tag
    required property string image
    // The colour the card sits on; its corners are rounded into it.
    property color backdrop: AppColors.paper

    signal tap

    readonly property real s: AppScale.factor
    readonly property real pad: 14 * s
    readonly property var titleStyle: AppText.sans(14, {weight: 600, color: AppColors.blackPearl, lh: 18})
    readonly property var codeStyle: AppText.sans(13, {color: AppColors.textBlack60, lh: 18})

    implicitWidth: 168 * s
    implicitHeight: CatalogueViews.courseCardHeight
    height: CatalogueViews.courseCardHeight

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Keys.onReturnPressed: card.tap()
    Keys.onSpacePressed: card.tap()

    Rectangle {
        anchors.fill: parent
        color: AppColors.cardGray
    }
    HeroImage {
        width: parent.width
        height: 108 * card.s
        source: card.image
    }
    Column {
        x: card.pad
        y: 108 * card.s + 8 * card.s
        width: parent.width - 2 * card.pad
        spacing: 2 * card.s

        Text {
            objectName: "cardTitle"
            width: parent.width
            text: card.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: card.titleStyle.font
            color: card.titleStyle.color
            lineHeight: card.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            width: parent.width
            text: card.code
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: card.codeStyle.font
            color: card.codeStyle.color
        }
    }
    CourseTag {
        objectName: "cardTag"
        visible: card.tag.length > 0
        label: card.tag
        x: card.pad
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * card.s
    }
    CornerMask {
        anchors.fill: parent
        radius: 20 * card.s
        color: card.backdrop
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tap()
    }
    FocusRing {
        controlRadius: 20 * card.s
    }
}
