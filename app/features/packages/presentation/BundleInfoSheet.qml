import QtQuick
import Velmora

// What the two bundle kinds hold.
Item {
    id: sheet
    objectName: "bundleInfoSheet"
    signal close
    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.display(20, {weight: 700, color: AppColors.blackPearl})
    readonly property var headStyle: AppText.sans(15, {weight: 700, color: AppColors.blackPearl})
    readonly property var bodyStyle: AppText.sans(14, {weight: 400, lh: 20, color: ViewKit.withAlpha(AppColors.blackPearl, 0.75)})

    implicitHeight: column.implicitHeight + 48 * s

    Column {
        id: column
        x: 24 * sheet.s
        y: 24 * sheet.s
        width: sheet.width - 48 * sheet.s
        spacing: 10 * sheet.s
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: AppStrings.bundleInfoTitle
            textFormat: Text.PlainText
            font: sheet.titleStyle.font
            color: sheet.titleStyle.color
        }
        Text {
            text: AppStrings.packTopperName
            textFormat: Text.PlainText
            font: sheet.headStyle.font
            color: AppColors.nautilus
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: AppStrings.bundleInfoTopper
            textFormat: Text.PlainText
            font: sheet.bodyStyle.font
            color: sheet.bodyStyle.color
            lineHeight: sheet.bodyStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            text: AppStrings.packHustlerName
            textFormat: Text.PlainText
            font: sheet.headStyle.font
            color: sheet.headStyle.color
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: AppStrings.bundleInfoHustler
            textFormat: Text.PlainText
            font: sheet.bodyStyle.font
            color: sheet.bodyStyle.color
            lineHeight: sheet.bodyStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
    }
}
