import QtQuick
import Velmora
import Velmora.Packages

// The wide layout's banner of the "desktop" promotions: nothing without promotions; otherwise one
// promotion at a time, moving on every 7 s when there are several; it holds still while its button
// has the focus or the pointer is over it.
Item {
    id: bar
    objectName: "promotionsBar"
    readonly property real s: AppScale.factor
    // Whether the banner is the screen's shown promotions view: only then are they fetched.
    property bool shown: true
    readonly property int count: source.promotions.length
    property int index: 0
    readonly property var promotion: bar.count > 0 ? source.promotions[bar.index % bar.count] : null
    readonly property color fill: bar.promotion && bar.promotion.background !== undefined
                                  ? bar.promotion.background : AppColors.nautilus
    readonly property color ink: AppColors.onFill(bar.fill)
    readonly property var titleStyle: AppText.sans(15, {weight: 700, color: bar.ink})
    readonly property var bodyStyle: AppText.sans(13, {weight: 400, color: bar.ink})

    implicitHeight: bar.count > 0 ? 72 * s : 0
    height: implicitHeight
    visible: bar.count > 0

    PromotionsSource {
        id: source
        surface: "desktop"
        active: bar.shown
    }
    PromotionsTimer {
        objectName: "promotionsBarTimer"
        interval: 7000
        running: bar.count > 1 && bar.visible && !cta.activeFocus && !hover.hovered
        onTriggered: bar.index = (bar.index + 1) % bar.count
    }
    HoverHandler {
        id: hover
    }
    Rectangle {
        anchors.fill: parent
        color: bar.fill
        Behavior on color { ColorAnimation { duration: 350 } }
    }
    Item {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16 * bar.s
        anchors.rightMargin: 16 * bar.s
        // A new promotion fades in.
        property var shownId: bar.promotion ? bar.promotion.id : -1
        onShownIdChanged: fade.restart()
        NumberAnimation { id: fade; target: row; property: "opacity"; from: 0; to: 1; duration: 350 }

        Image {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? 48 * bar.s : 0
            height: 48 * bar.s
            visible: bar.promotion !== null && bar.promotion.imageUrl.length > 0 && status !== Image.Error
            source: bar.promotion ? ViewKit.remoteUrl(bar.promotion.imageUrl) : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Column {
            anchors.left: picture.right
            anchors.leftMargin: picture.visible ? 12 * bar.s : 0
            anchors.right: cta.left
            anchors.rightMargin: 12 * bar.s
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "promotionsBarTitle"
                width: parent.width
                text: bar.promotion ? bar.promotion.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: bar.titleStyle.font
                color: bar.titleStyle.color
            }
            Text {
                width: parent.width
                visible: text.length > 0
                text: bar.promotion ? bar.promotion.body : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                font: bar.bodyStyle.font
                color: bar.bodyStyle.color
                opacity: 0.85
            }
        }
        PackAction {
            id: cta
            objectName: "promotionsBarCta"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.promotion !== null && bar.promotion.ctaLabel.length > 0
            width: visible ? ctaText.implicitWidth + 32 * bar.s : 0
            height: 38 * bar.s
            ringRadius: 19 * bar.s
            label: bar.promotion ? bar.promotion.ctaLabel : ""
            onTap: source.open(bar.promotion.ctaLink)
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: bar.ink
            }
            Text {
                id: ctaText
                anchors.centerIn: parent
                text: cta.label
                textFormat: Text.PlainText
                font: AppText.sans(14, {weight: 700}).font
                color: bar.fill
            }
        }
    }
}
