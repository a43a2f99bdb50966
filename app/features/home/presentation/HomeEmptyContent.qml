import QtQuick
import Velmora

// What the Learn tab shows to a student without courses: an invitation to search or to suggest
// courses, and, under a rule, help for the stressed.
Column {
    id: content
    signal search
    signal suggest
    signal help

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.display(26, {weight: 600, lh: 30, color: AppColors.blackPearl})
    readonly property var lineStyle: AppText.sans(14, {lh: 18, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var orStyle: AppText.display(14, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)})
    readonly property var stressStyle: AppText.display(18, {weight: 600, lh: 30, color: AppColors.blackPearl})

    width: parent ? parent.width : 0

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 138 * content.s
        height: 138 * content.s
        source: "qrc:/assets/images/suggest_state_circle.png"
        fillMode: Image.PreserveAspectFit
    }
    Item { width: 1; height: 28 * content.s }
    Text {
        objectName: "emptyTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: AppStrings.oopsWeArenTThereYet
        textFormat: Text.PlainText
        font: content.titleStyle.font
        color: content.titleStyle.color
        lineHeight: content.titleStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Item { width: 1; height: 12 * content.s }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: AppStrings.weReConstantlyExpandingOurList
        textFormat: Text.PlainText
        font: content.lineStyle.font
        color: content.lineStyle.color
        lineHeight: content.lineStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Item { width: 1; height: 28 * content.s }
    Pill {
        objectName: "searchCoursesPill"
        anchors.horizontalCenter: parent.horizontalCenter
        label: AppStrings.searchCourses
        filled: true
        onTap: content.search()
    }
    Item { width: 1; height: 12 * content.s }
    Pill {
        objectName: "suggestPill"
        anchors.horizontalCenter: parent.horizontalCenter
        label: AppStrings.suggestCourseS
        onTap: content.suggest()
    }
    Item { width: 1; height: 28 * content.s }
    Row {
        width: parent.width
        Item {
            width: (parent.width - orText.width) / 2
            height: 1 * content.s
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)
            }
        }
        Text {
            id: orText
            leftPadding: 12 * content.s
            rightPadding: 12 * content.s
            text: AppStrings.or
            textFormat: Text.PlainText
            font: content.orStyle.font
            color: content.orStyle.color
        }
        Item {
            width: (parent.width - orText.width) / 2
            height: 1 * content.s
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)
            }
        }
    }
    Item { width: 1; height: 20 * content.s }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: AppStrings.haveItAllButJustStressed
        textFormat: Text.PlainText
        font: content.stressStyle.font
        color: content.stressStyle.color
        lineHeight: content.stressStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Item { width: 1; height: 14 * content.s }
    Pill {
        objectName: "helpPill"
        anchors.horizontalCenter: parent.horizontalCenter
        label: AppStrings.weVeGotHelp
        onTap: content.help()
    }
}
