import QtQuick
import QtQuick.Shapes
import Velmora

// The scroll thumb of the notes column (a 46 × 46 box on its right edge): a rounded bar, and,
// while the student scrolls, a tag naming the section under the thumb.
Item {
    id: thumb
    required property bool dark
    required property bool scrolling
    required property string topic
    readonly property real s: AppScale.factor
    readonly property var tagStyle: AppText.sans(12, {weight: 600, color: thumb.dark ? "#0E1830" : "white"})

    width: 46
    height: 46

    Rectangle {
        objectName: "pdfThumbBar"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 8 * thumb.s
        height: 46 * thumb.s
        radius: 4 * thumb.s
        color: thumb.dark ? ViewKit.withAlpha("#E6EAF2", 0.6) : ViewKit.withAlpha(AppColors.blackPearl, 0.5)
    }

    Item {
        id: tag
        objectName: "pdfTopicTag"
        readonly property real room: Math.min(200 * thumb.s, 230 * thumb.s - 14 * thumb.s)
        visible: thumb.topic !== "" && opacity > 0
        opacity: thumb.scrolling ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 220
            }
        }
        width: Math.min(tag.room, label.implicitWidth + 28 * thumb.s)
        height: label.height + 12 * thumb.s
        anchors.right: parent.right
        anchors.rightMargin: 14 * thumb.s
        anchors.verticalCenter: parent.verticalCenter

        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillColor: thumb.dark ? "#E6EAF2" : AppColors.nautilus
                // A label pointing left, the point 10 deep.
                PathPolyline {
                    path: [Qt.point(tag.width, 0), Qt.point(10, 0), Qt.point(0, tag.height / 2), Qt.point(10, tag.height), Qt.point(tag.width, tag.height), Qt.point(tag.width, 0)]
                }
            }
        }
        Text {
            id: label
            objectName: "pdfTopicText"
            x: 18 * thumb.s
            y: 6 * thumb.s
            width: Math.min(implicitWidth, tag.room - 28 * thumb.s)
            text: thumb.topic
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: thumb.tagStyle.font
            color: thumb.tagStyle.color
        }
    }
}
