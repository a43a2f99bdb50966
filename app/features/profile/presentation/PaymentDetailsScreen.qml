pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Profile

// The receipt of one payment: its key rows, the courses, the sums, the barcode of its id and the
// thanks. Everything comes from the record.
Rectangle {
    id: screen
    objectName: "paymentDetailsScreen"
    property PaymentDetailsPage page

    readonly property real s: AppScale.factor
    readonly property var receipt: screen.page ? screen.page.receipt : ({})
    readonly property var keyStyle: AppText.sans(14, {weight: 600, color: AppColors.blackPearl, lh: 22})
    readonly property var valueStyle: AppText.sans(14, {color: AppColors.blackPearl, lh: 22})
    readonly property var headStyle: AppText.sans(14, {weight: 600, color: AppColors.blackPearl, ls: 0.6})
    readonly property var titleStyle: AppText.sans(15, {weight: 600, color: AppColors.blackPearl})
    readonly property var mutedStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var supportStyle: AppText.sans(11, {weight: 500, color: AppColors.navInactive})

    color: AppColors.paper

    Component {
        id: keyRow
        Row {
            id: row
            required property var modelData
            width: column.width
            Text {
                id: keyText
                text: row.modelData.key
                textFormat: Text.PlainText
                font: screen.keyStyle.font
                color: screen.keyStyle.color
            }
            Text {
                objectName: "keyValue"
                width: row.width - keyText.width
                text: row.modelData.value
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.valueStyle.font
                color: screen.valueStyle.color
            }
        }
    }

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        onBack: screen.page.onBack()
    }

    // The bar's trailing action: help with this payment.
    Tappable {
        objectName: "receiptSupport"
        anchors.right: parent.right
        anchors.rightMargin: 12 * screen.s
        anchors.verticalCenter: bar.verticalCenter
        width: 56 * screen.s
        height: 48 * screen.s
        radius: 8 * screen.s
        label: AppStrings.support
        onTap: screen.page.onSupport()
        Column {
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: ViewKit.glyph(0xE5BD)
                font.family: "Lucide"
                font.pixelSize: Math.round(20 * screen.s)
                color: AppColors.navInactive
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: AppStrings.support
                textFormat: Text.PlainText
                font: screen.supportStyle.font
                color: screen.supportStyle.color
            }
        }
    }

    Flickable {
        id: scroller
        FocusScroll.enabled: true
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.height + 48 * screen.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            objectName: "receiptColumn"
            x: 24 * screen.s
            y: 12 * screen.s
            width: scroller.width - 48 * screen.s
            spacing: 12 * screen.s

            Repeater {
                model: screen.receipt.details ?? []
                delegate: keyRow
            }
            Rectangle {
                width: column.width
                height: 1
                color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
            }
            Repeater {
                model: screen.receipt.method ?? []
                delegate: keyRow
            }
            Rectangle {
                width: column.width
                height: 1
                color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
            }
            Text {
                text: AppStrings.courses
                textFormat: Text.PlainText
                font: screen.headStyle.font
                color: screen.headStyle.color
            }
            Repeater {
                model: screen.receipt.courses ?? []
                delegate: Item {
                    id: course
                    required property var modelData
                    width: column.width
                    height: Math.max(courseText.height, 24 * screen.s)
                    Text {
                        id: courseIcon
                        text: ViewKit.glyph(0xE05F)
                        font.family: "Lucide"
                        font.pixelSize: Math.round(20 * screen.s)
                        color: AppColors.blackPearl
                    }
                    Column {
                        id: courseText
                        anchors.left: courseIcon.right
                        anchors.leftMargin: 12 * screen.s
                        anchors.right: price.left
                        anchors.rightMargin: 12 * screen.s
                        spacing: 4 * screen.s
                        Text {
                            width: parent.width
                            text: course.modelData.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: screen.titleStyle.font
                            color: screen.titleStyle.color
                        }
                        Text {
                            width: parent.width
                            text: course.modelData.subtitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: screen.mutedStyle.font
                            color: screen.mutedStyle.color
                        }
                        CourseTag {
                            label: course.modelData.tag
                        }
                    }
                    Text {
                        id: price
                        objectName: "coursePrice"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        text: course.modelData.price
                        textFormat: Text.PlainText
                        font: screen.titleStyle.font
                        color: screen.titleStyle.color
                    }
                }
            }
            Rectangle {
                width: column.width
                height: 1
                color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
            }
            Repeater {
                model: screen.receipt.sums ?? []
                delegate: Item {
                    id: sum
                    required property var modelData
                    width: column.width
                    height: sumLabel.height
                    Text {
                        id: sumLabel
                        text: sum.modelData.label
                        textFormat: Text.PlainText
                        font: screen.keyStyle.font
                        color: screen.keyStyle.color
                    }
                    Text {
                        anchors.right: parent.right
                        text: sum.modelData.amount
                        textFormat: Text.PlainText
                        font: screen.valueStyle.font
                        color: screen.valueStyle.color
                    }
                }
            }
            Item {
                width: 1
                height: 8 * screen.s
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(286 * screen.s, column.width)
                height: barcode.implicitHeight
                Code39Barcode {
                    id: barcode
                    objectName: "receiptBarcode"
                    width: parent.width
                    value: screen.receipt.barcode ?? ""
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: AppStrings.thanksForChoosingVelmora
                textFormat: Text.PlainText
                font: screen.headStyle.font
                color: screen.headStyle.color
            }
        }
    }
}
