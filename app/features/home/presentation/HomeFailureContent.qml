import QtQuick
import Velmora

// What the Learn tab shows when the courses could not be loaded: the title, a calming line, "Try
// again", the failure's message (after "Error Code: " when it is one word) and the hero picture.
Column {
    id: content
    property string message: ""
    property bool messageIsCode: false
    signal retry

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.display(26, {weight: 600, lh: 30, color: AppColors.blackPearl})
    readonly property var lineStyle: AppText.sans(14, {lh: 18, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var codeStyle: AppText.sans(12, {lh: 18, color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)})

    width: parent ? parent.width : 0

    Text {
        objectName: "failureTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: AppStrings.somethingDoesnTFeelRight
        textFormat: Text.PlainText
        font: content.titleStyle.font
        color: content.titleStyle.color
        lineHeight: content.titleStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Item { width: 1; height: 14 * content.s }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: AppStrings.getAGlassOfWaterMake
        textFormat: Text.PlainText
        font: content.lineStyle.font
        color: content.lineStyle.color
        lineHeight: content.lineStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Item { width: 1; height: 24 * content.s }
    HelpButton {
        objectName: "homeRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        label: AppStrings.tryAgain
        icon: 57672
        onTap: content.retry()
    }
    Item { width: 1; height: 22 * content.s }
    Text {
        objectName: "failureMessage"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: content.messageIsCode ? AppStrings.errorCode(content.message) : content.message
        textFormat: Text.PlainText
        font: content.codeStyle.font
        color: content.codeStyle.color
        lineHeight: content.codeStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Item { width: 1; height: 36 * content.s }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.7 * 461.9 * content.s
        height: 0.7 * 324.6 * content.s
        source: "qrc:/assets/images/home_hero.png"
        fillMode: Image.Stretch
    }
}
