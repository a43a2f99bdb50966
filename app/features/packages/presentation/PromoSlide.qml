import QtQuick
import Velmora
import Velmora.Packages

// One promotion on the hero pager: its text block and picture placed by their boxes over the
// pager's backdrop (the slide draws no background of its own).
Item {
    id: slide
    required property var promotion
    signal open(string link)

    readonly property real s: AppScale.factor
    readonly property bool hasInk: slide.promotion.ink !== undefined
    readonly property color ink: slide.hasInk ? slide.promotion.ink : AppColors.blackPearl
    readonly property var textBox: slide.promotion.textBox
    readonly property var imageBox: slide.promotion.imageBox
    readonly property real textWidth: slide.textBox !== undefined ? slide.textBox.width * s
        : Math.max(180 * s, Math.min(340 * s, slide.width - 24 * s - slide.promotion.textReserve * s))

    function placedX(box, w) {
        return box.left ? box.x * slide.s : slide.width - box.x * slide.s - w;
    }
    function placedY(box, h) {
        return box.top ? box.y * slide.s : slide.height - box.y * slide.s - h;
    }

    clip: true

    Image {
        id: picture
        objectName: "slideImage"
        visible: slide.imageBox !== undefined && status !== Image.Error
        width: visible ? slide.imageBox.width * slide.s : 0
        height: !visible ? 0 : (slide.imageBox.height !== undefined ? slide.imageBox.height * slide.s
                : (implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0))
        x: visible ? slide.placedX(slide.imageBox, width) : 0
        y: visible ? slide.placedY(slide.imageBox, height) : 0
        source: slide.imageBox !== undefined ? ViewKit.remoteUrl(slide.promotion.imageUrl) : ""
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: slide.imageBox !== undefined && slide.imageBox.left ? Image.AlignLeft : Image.AlignRight
        verticalAlignment: slide.imageBox !== undefined && slide.imageBox.top ? Image.AlignTop : Image.AlignBottom
        asynchronous: true
    }
    Column {
        id: block
        objectName: "slideText"
        width: slide.textWidth
        height: slide.textBox !== undefined && slide.textBox.height !== undefined ? slide.textBox.height * slide.s
                                                                                : implicitHeight
        x: slide.textBox !== undefined ? slide.placedX(slide.textBox, width) : 16 * slide.s
        y: slide.textBox !== undefined ? slide.placedY(slide.textBox, height) : (slide.height - 14 * slide.s - height) / 2
        spacing: 8 * slide.s

        Text {
            width: parent.width
            text: slide.promotion.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 3
            font: AppText.display(24, {weight: 700}).font
            color: slide.ink
        }
        Text {
            width: parent.width
            visible: text.length > 0
            text: slide.promotion.body
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 3
            font: AppText.sans(14, {weight: 400}).font
            color: slide.hasInk ? ViewKit.withAlpha(slide.ink, 0.85) : ViewKit.withAlpha(AppColors.blackPearl, 0.6)
        }
        PackAction {
            id: cta
            objectName: "slideCta"
            visible: slide.promotion.ctaLabel.length > 0
            width: ctaText.implicitWidth + 32 * slide.s
            height: visible ? 40 * slide.s : 0
            ringRadius: 20 * slide.s
            label: slide.promotion.ctaLabel
            onTap: slide.open(slide.promotion.ctaLink)
            readonly property color fill: slide.hasInk ? slide.ink : AppColors.nautilus
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: cta.fill
            }
            Text {
                id: ctaText
                anchors.centerIn: parent
                text: cta.label
                textFormat: Text.PlainText
                font: AppText.sans(14, {weight: 700}).font
                color: slide.hasInk ? slide.promotion.background : AppColors.onFill(AppColors.nautilus)
            }
        }
    }
}
