import QtQuick
import Velmora

// One face of a flash card: the question on white or the answer on the dark primary, its label in
// capitals at the top, the text centred (scrolling when long), the hint under a question when
// shown, and what a tap does at the bottom.
Rectangle {
    id: face
    required property bool back
    required property string text
    property string hint: ""

    readonly property real s: AppScale.factor
    readonly property color softInk: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
    readonly property var labelStyle: AppText.sans(12, {weight: 700, ls: 1.2, color: face.back ? face.softInk : ViewKit.withAlpha(AppColors.blackPearl, 0.5)})
    readonly property var textStyle: face.back
        ? AppText.display(22, {weight: 600, lh: 32, color: "white"})
        : AppText.display(26, {weight: 600, lh: 36, color: AppColors.blackPearl})
    readonly property var hintStyle: AppText.sans(15, {weight: 300, lh: 22, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var footStyle: AppText.sans(12, {color: face.back ? face.softInk : ViewKit.withAlpha(AppColors.blackPearl, 0.4)})

    radius: 28 * face.s
    color: face.back ? AppColors.nautilus : "white"

    Text {
        id: label
        x: 28 * face.s
        y: 28 * face.s
        text: (face.back ? AppStrings.answer : AppStrings.question).toLocaleUpperCase()
        textFormat: Text.PlainText
        font: face.labelStyle.font
        color: face.labelStyle.color
    }

    Flickable {
        id: scroller
        objectName: face.back ? "backScroller" : "frontScroller"
        x: 28 * face.s
        anchors.top: label.bottom
        anchors.bottom: foot.top
        anchors.topMargin: 12 * face.s
        anchors.bottomMargin: 12 * face.s
        width: face.width - 56 * face.s
        contentWidth: width
        contentHeight: Math.max(height, body.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            width: scroller.width
            y: Math.max(0, (scroller.height - body.implicitHeight) / 2)
            spacing: 18 * face.s

            Text {
                objectName: face.back ? "cardBackText" : "cardFrontText"
                width: body.width
                text: face.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: face.textStyle.font
                color: face.textStyle.color
                lineHeight: face.textStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Text {
                objectName: "cardHintText"
                visible: face.hint !== ""
                width: body.width
                text: AppStrings.hint(face.hint)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: face.hintStyle.font
                color: face.hintStyle.color
                lineHeight: face.hintStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }
    }

    Text {
        id: foot
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28 * face.s
        width: face.width - 56 * face.s
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: face.back ? AppStrings.tapToFlipBack : AppStrings.tapToSeeTheAnswer
        textFormat: Text.PlainText
        font: face.footStyle.font
        color: face.footStyle.color
    }
}
