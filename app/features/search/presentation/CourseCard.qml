import QtQuick
import Velmora
import Velmora.Search

// A course as a card, `CatalogueViews.courseCardHeight` high with corners rounded 20: the cover
// picture across the top, the title, the code and, at the bottom, the tag when there is one. The
// whole card emits `tap`.
Rectangle {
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

    implicitWidth: 168 * s
    implicitHeight: CatalogueViews.courseCardHeight
    height: CatalogueViews.courseCardHeight
    color: AppColors.cardGray

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Keys.onReturnPressed: card.tap()
    Keys.onSpacePressed: card.tap()

    HeroImage {
        width: parent.width
        height: 108 * card.s
        source: card.image
    }
    // The title, then the code 2 below it (placed by hand: a Column would be one more item per card).
    Text {
        id: cardTitle
        objectName: "cardTitle"
        x: card.pad
        y: 116 * card.s
        width: card.width - 2 * card.pad
        text: card.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: CatalogueViews.titleStyle.font
        color: CatalogueViews.titleStyle.color
        lineHeight: CatalogueViews.titleStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Text {
        x: card.pad
        y: cardTitle.y + cardTitle.height + 2 * card.s
        width: cardTitle.width
        text: card.code
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font: CatalogueViews.codeStyle.font
        color: CatalogueViews.codeStyle.color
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
