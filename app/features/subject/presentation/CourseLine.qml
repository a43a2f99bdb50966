import QtQuick
import Velmora

// A course on one line: its icon, title, subtitle and tag, and its price at the end when asked.
// `course` is a course as Course::toVariantMap gives it. A title longer than 20 characters wraps
// within a fixed width.
Item {
    id: line
    required property var course
    property bool showPrice: false

    readonly property real s: AppScale.factor
    readonly property string title: line.course.title !== undefined ? line.course.title : ""
    readonly property bool longTitle: line.title.length > 20
    readonly property color ink: AppColors.blackPearl
    readonly property var titleStyle: AppText.sans(18, {color: ink, ls: 0.225, lh: longTitle ? 21.6 : 18})
    readonly property var subtitleStyle: AppText.sans(14, {weight: 300, color: ViewKit.withAlpha(ink, 0.6)})
    readonly property var priceStyle: AppText.sans(21.6, {weight: 600, color: ink})

    implicitWidth: icon.width + 16.4 * s + texts.implicitWidth + (showPrice ? price.width + 8 * s : 0)
    implicitHeight: Math.max(texts.implicitHeight, icon.y + icon.height)

    Text {
        id: icon
        objectName: "courseLineIcon"
        y: 3.4 * line.s
        text: ViewKit.glyph(ViewKit.courseIcon(line.course.id !== undefined ? line.course.id : "",
                                               line.course.icon !== undefined ? line.course.icon : 0))
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(19.2 * line.s))
        color: line.ink
    }
    Column {
        id: texts
        x: icon.width + 16.4 * line.s
        width: line.width - x - (line.showPrice ? price.width + 8 * line.s : 0)

        AppLabel {
            objectName: "courseLineTitle"
            width: line.longTitle ? 233 * line.s : Math.min(implicitWidth, texts.width)
            text: line.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: line.titleStyle.font
            color: line.titleStyle.color
            lineHeight: line.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: (line.longTitle ? 7 : 6) * line.s }
        AppLabel {
            width: texts.width
            text: line.course.subtitle !== undefined ? line.course.subtitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: line.subtitleStyle.font
            color: line.subtitleStyle.color
        }
        Item { width: 1; height: 6 * line.s }
        CourseTag {
            label: line.course.tag !== undefined ? line.course.tag : ""
        }
    }
    AppLabel {
        id: price
        objectName: "courseLinePrice"
        visible: line.showPrice
        x: line.width - width
        y: 2 * line.s
        text: "\u20B9" + (line.course.price !== undefined ? line.course.price : 0)
        textFormat: Text.PlainText
        font: line.priceStyle.font
        color: line.priceStyle.color
    }
}
