import QtQuick
import Velmora

// One page of the sign-in hero: title, subtitle and the numbered art "assets/images/login_N.png".
// Wide from 700 logical pixels: texts left, art right; narrow: texts on top, art below.
Rectangle {
    id: page
    required property string title
    required property string subtitle
    property int index: 0

    readonly property bool wide: width >= 700
    // The art is read into plain 8-bit pixels at about the width it is drawn at (in steps of 160
    // pixels, so a resize reads it again only now and then), never above its own 960 × 800: four
    // slides at full size held about 37 MB of decoded pictures and textures.
    readonly property url art: ViewKit.shippedPicture("assets/images/login_" + (index + 1) + ".png")
    readonly property real artAspect: 960 / 800
    function artWidth(shown: real): int {
        return Math.min(960, 160 * Math.max(1, Math.ceil(shown * Screen.devicePixelRatio / 160)));
    }
    readonly property var titleStyle: AppText.headline
    readonly property var bodyStyle: AppText.body

    implicitHeight: 400
    color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
    clip: true

    // Wide layout.
    Item {
        visible: page.wide
        anchors.fill: parent

        Column {
            objectName: "wideTexts"
            x: 64 * AppScale.factor
            width: parent.width / 2 - x - 24 * AppScale.factor
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -20 * AppScale.factor
            spacing: 10 * AppScale.factor

            AppLabel {
                width: parent.width
                wrapMode: Text.Wrap
                text: page.title
                textFormat: Text.PlainText
                font: page.titleStyle.font
                color: page.titleStyle.color
                lineHeight: page.titleStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            AppLabel {
                width: Math.min(parent.width, 420 * AppScale.factor)
                wrapMode: Text.Wrap
                text: page.subtitle
                textFormat: Text.PlainText
                font: page.bodyStyle.font
                color: page.bodyStyle.color
                lineHeight: page.bodyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }
        Image {
            objectName: "wideArt"
            x: parent.width / 2 + 24 * AppScale.factor
            y: 24 * AppScale.factor
            width: parent.width / 2 - 24 * AppScale.factor - 48 * AppScale.factor
            height: parent.height - y
            source: page.wide ? page.art : ""
            // Fitted: never drawn wider than the box.
            sourceSize.width: page.artWidth(width)
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignBottom
            horizontalAlignment: Image.AlignHCenter
            clip: true
            visible: status === Image.Ready
        }
    }

    // Narrow layout.
    Item {
        visible: !page.wide
        anchors.fill: parent

        Image {
            objectName: "narrowArt"
            y: 270 * AppScale.factor
            width: parent.width
            height: Math.max(0, parent.height - y)
            source: page.wide ? "" : page.art
            // Cropped: as wide as the box, or wider where the box is taller than the art.
            sourceSize.width: page.artWidth(Math.max(width, height * page.artAspect))
            fillMode: Image.PreserveAspectCrop
            verticalAlignment: Image.AlignTop
            horizontalAlignment: Image.AlignHCenter
            clip: true
            visible: status === Image.Ready
        }
        Column {
            objectName: "narrowTexts"
            x: 28 * AppScale.factor
            y: 90 * AppScale.factor
            width: parent.width - 56 * AppScale.factor
            spacing: 10 * AppScale.factor

            AppLabel {
                width: parent.width
                wrapMode: Text.Wrap
                text: page.title
                textFormat: Text.PlainText
                font: page.titleStyle.font
                color: page.titleStyle.color
                lineHeight: page.titleStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            AppLabel {
                width: Math.min(parent.width, 331 * AppScale.factor)
                wrapMode: Text.Wrap
                text: page.subtitle
                textFormat: Text.PlainText
                font: page.bodyStyle.font
                color: page.bodyStyle.color
                lineHeight: page.bodyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }
    }
}
