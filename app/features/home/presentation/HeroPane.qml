import QtQuick
import Velmora

// The wide layout's hero pane: title, line and help button at the top, the picture filling the
// rest at the pane's width, sitting on its bottom.
Item {
    id: pane
    property bool loading: false
    signal help

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.display(26, {weight: 600, lh: 30, color: AppColors.blackPearl})
    readonly property var subtitleStyle: AppText.sans(14, {lh: pane.loading ? 18 : 24,
                                                          color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    Column {
        id: texts
        x: 32 * pane.s
        y: 40 * pane.s
        width: pane.width - 48 * pane.s

        Text {
            objectName: "paneTitle"
            width: parent.width
            text: pane.loading ? AppStrings.notFeelingConfident : AppStrings.readyForWar
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: pane.titleStyle.font
            color: pane.titleStyle.color
            lineHeight: pane.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: 10 * pane.s }
        Text {
            objectName: "paneSubtitle"
            width: parent.width
            text: pane.loading ? AppStrings.itSOkToFeelHeavy : AppStrings.hereSAQuickOverviewOf
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: pane.subtitleStyle.font
            color: pane.subtitleStyle.color
            lineHeight: pane.subtitleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: 18 * pane.s }
        HelpButton {
            objectName: "paneHelp"
            label: pane.loading ? AppStrings.getHelp : AppStrings.needHelp
            onTap: pane.help()
        }
    }
    Image {
        objectName: "panePicture"
        y: texts.y + texts.height
        width: pane.width
        height: pane.height - y
        // The desk's cream ground would glare on the dark page: the dark palette has its own.
        source: AppColors.isDark ? "qrc:/assets/images/home_hero_dark.png" : "qrc:/assets/images/home_hero.png"
        fillMode: Image.PreserveAspectFit
        verticalAlignment: Image.AlignBottom
        horizontalAlignment: Image.AlignHCenter
    }
}
