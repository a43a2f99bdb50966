import QtQuick
import Velmora
import Velmora.Resources

// The notice of a preview unit: what is open on this tab, and for which sessional the rest is
// kept.
Rectangle {
    id: banner
    objectName: "previewBanner"
    property int tab: ResourcesPage.Notes
    property int unitIndex: 1

    readonly property real s: AppScale.factor
    readonly property bool open: banner.tab === ResourcesPage.Notes || banner.tab === ResourcesPage.ImportantQuestions
    readonly property string first: banner.tab === ResourcesPage.Notes ? AppStrings.theFirst2PagesOfThe
        : banner.tab === ResourcesPage.ImportantQuestions ? AppStrings.theFirst2ImportantQuestionsAre
        : AppStrings.thisPartComesWithTheFull
    readonly property var titleStyle: AppText.sans(15, {weight: 600, color: AppColors.blackPearl})
    readonly property var bodyStyle: AppText.sans(14, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    height: column.implicitHeight + 28 * banner.s
    radius: 14 * banner.s
    color: AppColors.openBook

    Text {
        id: icon
        x: 16 * banner.s
        y: 16 * banner.s
        text: ViewKit.glyph(banner.open ? 0xE1A4 : 0xE10B)
        font.family: "Lucide"
        font.pixelSize: Math.round(20 * banner.s)
        color: AppColors.nautilus
    }
    Column {
        id: column
        x: icon.x + 34 * banner.s
        y: 14 * banner.s
        width: banner.width - x - 16 * banner.s
        spacing: 3 * banner.s
        Text {
            objectName: "previewTitle"
            width: parent.width
            text: banner.open ? AppStrings.freePreview : AppStrings.locked
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: banner.titleStyle.font
            color: banner.titleStyle.color
        }
        Text {
            objectName: "previewBody"
            width: parent.width
            text: banner.unitIndex < 3 ? AppStrings.theRestIsReservedFor(banner.first)
                                       : AppStrings.theRestIsReservedForSessional2(banner.first)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: banner.bodyStyle.font
            color: banner.bodyStyle.color
        }
    }
}
