import QtQuick
import Velmora
import Velmora.Search

// A course as a row: its square picture (the thumbnail, else the cover), the title over the
// subtitle, and a chevron. The whole row emits `tap`.
Item {
    id: row
    required property string title
    required property string subtitle
    required property string image
    required property string thumbnail
    // The colour the row sits on; the picture's corners are rounded into it.
    property color backdrop: AppColors.paper

    signal tap

    readonly property real pic: 74 * AppScale.factor
    readonly property var titleStyle: AppText.sans(15, {weight: 600, color: AppColors.blackPearl, lh: 20})
    readonly property var subtitleStyle: AppText.sans(13, {color: AppColors.textBlack60, lh: 18})

    implicitWidth: 320
    implicitHeight: Math.max(pic, texts.implicitHeight) + 16 * AppScale.factor

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: row.title
    Keys.onReturnPressed: row.tap()
    Keys.onSpacePressed: row.tap()

    Item {
        id: picture
        width: row.pic
        height: row.pic
        anchors.verticalCenter: parent.verticalCenter

        // Only the picture shown is loaded: the thumbnail, else the cover.
        CourseThumb {
            visible: row.thumbnail.length > 0
            source: row.thumbnail
            size: row.pic
        }
        HeroImage {
            visible: row.thumbnail.length === 0
            anchors.fill: parent
            source: row.thumbnail.length === 0 ? row.image : ""
        }
        CornerMask {
            anchors.fill: parent
            radius: 12 * AppScale.factor
            color: row.backdrop
        }
    }

    Column {
        id: texts
        anchors.left: picture.right
        anchors.leftMargin: 14 * AppScale.factor
        anchors.right: chevron.left
        anchors.rightMargin: 8 * AppScale.factor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3 * AppScale.factor

        Text {
            objectName: "rowTitle"
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: row.titleStyle.font
            color: row.titleStyle.color
            lineHeight: row.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        // One line; in Hindi and Telugu the tag takes a line of its own.
        Text {
            objectName: "rowSubtitle"
            width: parent.width
            text: row.subtitle
            textFormat: Text.PlainText
            maximumLineCount: 2
            elide: Text.ElideRight
            font: row.subtitleStyle.font
            color: row.subtitleStyle.color
            lineHeight: row.subtitleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
    }

    Text {
        id: chevron
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: ViewKit.glyph(57455)
        font.family: "Lucide"
        font.pixelSize: Math.round(20 * AppScale.factor)
        color: AppColors.textBlack50
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tap()
    }
    FocusRing {
        controlRadius: 12 * AppScale.factor
    }
}
