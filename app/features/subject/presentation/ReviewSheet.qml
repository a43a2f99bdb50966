import QtQuick
import Velmora
import Velmora.Subject

// "REVIEW PURCHASE": the course with its price and tag, the student's mudras and the cart's
// discount when the cart knows them, the grand total and the pay button.
Item {
    id: sheet
    objectName: "purchaseSheet"
    required property SubjectPage page

    readonly property real s: AppScale.factor
    readonly property var purchase: sheet.page ? sheet.page.purchase : ({})
    readonly property bool savings: sheet.purchase.hasSavings === true
    readonly property color ink: AppColors.blackPearl
    readonly property var headingStyle: AppText.display(28, {weight: 700, color: ink, ls: -0.7})
    readonly property var titleStyle: AppText.sans(18, {color: ink})
    readonly property var subtitleStyle: AppText.sans(14, {weight: 300, color: ViewKit.withAlpha(ink, 0.6)})
    readonly property var priceStyle: AppText.sans(21.6, {weight: 600, color: ink})
    readonly property var lineStyle: AppText.sans(16.2, {color: ink})
    readonly property var discountStyle: AppText.sans(16.2, {weight: 500, color: ink})
    readonly property var appliedStyle: AppText.sans(16, {weight: 300, color: ViewKit.withAlpha(ink, 0.5)})
    readonly property var totalLabelStyle: AppText.sans(14, {weight: 300, color: ink, ls: -0.5})
    readonly property var rupeeStyle: AppText.sans(40, {weight: 700, color: ink})
    readonly property var totalStyle: AppText.sans(48, {weight: 700, color: ink})

    implicitHeight: body.height

    FigmaSheet {
        id: body
        designHeight: 408 * sheet.s
        topLeftRadius: 0
        topRightRadius: 0

        Text {
            x: 24 * sheet.s
            y: 33 * sheet.s
            text: AppStrings.reviewPurchase
            textFormat: Text.PlainText
            font: sheet.headingStyle.font
            color: sheet.headingStyle.color
        }
        Rectangle {
            objectName: "coursePanel"
            x: 16 * sheet.s
            y: 90 * sheet.s
            width: body.width - 32 * sheet.s
            height: 110 * sheet.s
            radius: 12 * sheet.s
            color: ViewKit.withAlpha(ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.05), 0.5)
        }
        Text {
            x: 39.4 * sheet.s
            y: 109.4 * sheet.s
            text: ViewKit.glyph(58638)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(19.2 * sheet.s))
            color: sheet.ink
        }
        Text {
            objectName: "purchaseTitle"
            x: 75 * sheet.s
            y: 106 * sheet.s
            width: price.x - x - 12 * sheet.s
            text: sheet.purchase.title !== undefined ? sheet.purchase.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: sheet.titleStyle.font
            color: sheet.titleStyle.color
        }
        Text {
            x: 75 * sheet.s
            y: 130 * sheet.s
            width: price.x - x - 12 * sheet.s
            text: sheet.purchase.subtitle !== undefined ? sheet.purchase.subtitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: sheet.subtitleStyle.font
            color: sheet.subtitleStyle.color
        }
        Text {
            id: price
            objectName: "purchasePrice"
            x: body.width - 38 * sheet.s - width
            y: 108 * sheet.s
            text: sheet.purchase.price !== undefined ? sheet.purchase.price : ""
            textFormat: Text.PlainText
            font: sheet.priceStyle.font
            color: sheet.priceStyle.color
        }
        CourseTag {
            x: 75 * sheet.s
            y: 154.56 * sheet.s
            label: sheet.purchase.tag !== undefined ? sheet.purchase.tag : ""
        }

        // The savings, only when the cart knows them.
        Item {
            objectName: "savingsLines"
            visible: sheet.savings
            anchors.fill: parent

            Text {
                x: 25.85 * sheet.s
                y: 221 * sheet.s
                text: ViewKit.glyph(57495)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(15.7 * sheet.s))
                color: sheet.ink
            }
            Text {
                x: 48.3 * sheet.s
                y: 220 * sheet.s
                text: AppStrings.availableMudras
                textFormat: Text.PlainText
                font: sheet.lineStyle.font
                color: sheet.lineStyle.color
            }
            Text {
                objectName: "availableMudras"
                x: body.width - 23 * sheet.s - width
                y: 220 * sheet.s
                text: sheet.purchase.availableMudras !== undefined ? sheet.purchase.availableMudras : ""
                textFormat: Text.PlainText
                font: sheet.lineStyle.font
                color: sheet.lineStyle.color
            }
            Text {
                id: discountLabel
                x: 24 * sheet.s
                y: 253.4 * sheet.s
                text: AppStrings.discount
                textFormat: Text.PlainText
                font: sheet.discountStyle.font
                color: sheet.discountStyle.color
            }
            Text {
                x: Math.max(96 * sheet.s, discountLabel.x + discountLabel.width + 8 * sheet.s)
                y: 253 * sheet.s
                text: AppStrings.mudrasApplied(sheet.purchase.mudrasApplied !== undefined ? sheet.purchase.mudrasApplied : 0)
                textFormat: Text.PlainText
                font: sheet.appliedStyle.font
                color: sheet.appliedStyle.color
            }
            Text {
                objectName: "discountValue"
                x: body.width - 23 * sheet.s - width
                y: 253.4 * sheet.s
                text: sheet.purchase.discount !== undefined ? sheet.purchase.discount : ""
                textFormat: Text.PlainText
                font: sheet.discountStyle.font
                color: sheet.discountStyle.color
            }
        }

        Rectangle {
            x: 26 * sheet.s
            y: 290 * sheet.s
            width: body.width - 46 * sheet.s
            height: 1
            color: AppColors.tabDivider
        }
        Text {
            x: 24.75 * sheet.s
            y: 304 * sheet.s
            text: AppStrings.grandTotal
            textFormat: Text.PlainText
            font: sheet.totalLabelStyle.font
            color: sheet.totalLabelStyle.color
        }
        Row {
            x: 24.75 * sheet.s
            y: 332 * sheet.s
            Text {
                id: rupee
                anchors.baseline: total.baseline
                text: "₹"
                textFormat: Text.PlainText
                font: sheet.rupeeStyle.font
                color: sheet.rupeeStyle.color
            }
            Text {
                id: total
                objectName: "grandTotal"
                text: sheet.purchase.total !== undefined ? sheet.purchase.total : ""
                textFormat: Text.PlainText
                font: sheet.totalStyle.font
                color: sheet.totalStyle.color
            }
        }
        SheetButton {
            objectName: "payButton"
            x: body.width - 16 * sheet.s - width
            y: 330 * sheet.s
            label: AppStrings.payNow
            icon: 57417
            filled: true
            compact: true
            onActivated: sheet.page.onPay()
        }
    }
}
