pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Subject

// The course plan as a sheet: the heading (with the start date for a pre-registration course),
// the description folded to four lines, the plan's name, tag, features and price, and "Add to
// cart" and "Buy now". The sheet grows with the description when it is unfolded.
Item {
    id: sheet
    objectName: "planSheet"
    required property SubjectPage page

    readonly property real s: AppScale.factor
    readonly property var plan: sheet.page ? sheet.page.plan : ({})
    readonly property var course: sheet.page ? sheet.page.course : ({})
    readonly property color ink: AppColors.blackPearl
    readonly property var headingStyle: AppText.display(24, {weight: 700, color: ink, ls: -0.6, lh: 30})
    readonly property var dateStyle: AppText.sans(14, {color: ViewKit.withAlpha(ink, 0.6)})
    readonly property var descriptionStyle: AppText.sans(14, {color: ViewKit.withAlpha(ink, 0.7), lh: 19})
    readonly property var nameStyle: AppText.sans(18, {weight: 600, color: ink})
    readonly property var featureStyle: AppText.sans(14, {color: ViewKit.withAlpha(ink, 0.8), lh: 20})
    readonly property var priceStyle: AppText.display(40, {weight: 700, color: ink})
    readonly property var struckStyle: AppText.sans(18, {color: ViewKit.withAlpha(ink, 0.5)})
    // The description's width and folded height; the parts below it move down by that height.
    readonly property real descriptionWidth: sheet.width - 48 * s
    readonly property real descriptionHeight: description.implicitHeight
    readonly property real descriptionTop: header.y + header.height + 8 * s
    // The picture stands above the sheet's top-left corner: the sheet host leaves this much of the
    // sheet's top clear of its background.
    readonly property real sheetOverhang: 72 * s

    implicitHeight: sheetOverhang + body.height

    Image {
        objectName: "planPicture"
        x: 16 * sheet.s
        width: 96 * sheet.s
        height: sheet.sheetOverhang
        source: "qrc:/assets/images/home_hero.png"
        sourceSize.height: 2 * height
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignBottom
        asynchronous: true
    }

    FigmaSheet {
        id: body
        y: sheet.sheetOverhang
        designHeight: 383 * sheet.s + sheet.descriptionHeight + (header.height - 34 * sheet.s)
        topLeftRadius: 8 * sheet.s
        topRightRadius: 12 * sheet.s

        Column {
            id: header
            x: 24 * sheet.s
            y: 24 * sheet.s
            width: sheet.descriptionWidth
            spacing: 4 * sheet.s

            Text {
                objectName: "planHeading"
                width: parent.width
                text: sheet.plan.preRegistration === true ? AppStrings.preRegisterYourBattlePlan : AppStrings.chooseYourBattlePlan
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: sheet.headingStyle.font
                color: sheet.headingStyle.color
                lineHeight: sheet.headingStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Text {
                objectName: "planAvailableFrom"
                visible: sheet.plan.preRegistration === true
                width: parent.width
                text: sheet.plan.availableFrom !== undefined ? sheet.plan.availableFrom : ""
                textFormat: Text.PlainText
                font: sheet.dateStyle.font
                color: sheet.dateStyle.color
            }
        }

        Item {
            id: descriptionBox
            objectName: "planDescriptionBox"
            x: 24 * sheet.s
            y: sheet.descriptionTop
            width: sheet.descriptionWidth
            height: sheet.descriptionHeight
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: description.expanded ? AppStrings.readLess : AppStrings.readMore
            Keys.onReturnPressed: description.expanded = !description.expanded
            Keys.onSpacePressed: description.expanded = !description.expanded

            ExpandableText {
                id: description
                objectName: "planDescription"
                width: parent.width
                text: sheet.plan.description !== undefined ? sheet.plan.description : ""
                style: sheet.descriptionStyle
                linkColor: sheet.course.imageColor
                onToggle: description.expanded = !description.expanded
            }
            FocusRing {}
        }

        // Everything below the description, placed from its end.
        Item {
            id: lower
            x: 24 * sheet.s
            y: sheet.descriptionTop + sheet.descriptionHeight + 16 * sheet.s
            width: sheet.width - 40 * sheet.s
            height: body.height - y

            Text {
                id: planName
                objectName: "planName"
                width: parent.width - buttons.width - 16 * sheet.s
                text: sheet.plan.name !== undefined ? sheet.plan.name : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: sheet.nameStyle.font
                color: sheet.nameStyle.color
            }
            CourseTag {
                id: planTag
                objectName: "planTag"
                y: planName.height + 8 * sheet.s
                label: sheet.plan.tag !== undefined ? sheet.plan.tag : ""
            }
            Column {
                id: features
                y: planTag.y + planTag.height + 12 * sheet.s
                width: planName.width
                Repeater {
                    model: sheet.plan.features !== undefined ? sheet.plan.features : []
                    // The bullet stands apart, so a wrapped line starts under the text, not the bullet.
                    delegate: Row {
                        id: feature
                        required property string modelData
                        width: features.width

                        Text {
                            id: bullet
                            text: "•  "
                            textFormat: Text.PlainText
                            font: sheet.featureStyle.font
                            color: sheet.featureStyle.color
                            lineHeight: sheet.featureStyle.lineHeight
                            lineHeightMode: Text.ProportionalHeight
                        }
                        Text {
                            objectName: "planFeature"
                            width: feature.width - bullet.width
                            text: feature.modelData
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: sheet.featureStyle.font
                            color: sheet.featureStyle.color
                            lineHeight: sheet.featureStyle.lineHeight
                            lineHeightMode: Text.ProportionalHeight
                        }
                    }
                }
            }
            Row {
                y: features.y + features.height + 10 * sheet.s
                spacing: 10 * sheet.s
                Text {
                    id: price
                    objectName: "planPrice"
                    text: sheet.plan.price !== undefined ? sheet.plan.price : ""
                    textFormat: Text.PlainText
                    font: sheet.priceStyle.font
                    color: sheet.priceStyle.color
                }
                Text {
                    objectName: "planStruckPrice"
                    visible: text !== ""
                    anchors.baseline: price.baseline
                    text: sheet.plan.struckPrice !== undefined ? sheet.plan.struckPrice : ""
                    textFormat: Text.PlainText
                    font.family: sheet.struckStyle.font.family
                    font.pixelSize: sheet.struckStyle.font.pixelSize
                    font.weight: sheet.struckStyle.font.weight
                    font.strikeout: true
                    color: sheet.struckStyle.color
                }
            }
            Column {
                id: buttons
                anchors.right: parent.right
                y: planTag.y
                spacing: 8 * sheet.s

                SheetButton {
                    objectName: "addToCartButton"
                    anchors.right: parent.right
                    label: AppStrings.addToCart
                    icon: 57417
                    compact: true
                    onActivated: sheet.page.onAddToCart()
                }
                SheetButton {
                    objectName: "buyNowButton"
                    anchors.right: parent.right
                    label: AppStrings.buyNow
                    icon: 57417
                    filled: true
                    compact: true
                    onActivated: sheet.page.onBuyNow()
                }
            }
        }
    }
}
