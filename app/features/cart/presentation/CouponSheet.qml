import QtQuick
import Velmora
import Velmora.Cart

// The coupon sheet, shown by the cart screen over its scrim: the code field and the apply button, and why the last code was refused. It
// keeps no text of its own: the field shows and writes the page's coupon text. While a code is
// being applied the field and the button take no input.
FocusScope {
    id: sheet
    property CartPage page

    readonly property real s: AppScale.factor
    readonly property real pad: 24 * s
    readonly property bool applying: sheet.page !== null && sheet.page.coupon === CartPage.Applying
    readonly property bool showError: sheet.page !== null && sheet.page.coupon === CartPage.Refused
                                      && sheet.page.couponError !== ""
    readonly property var titleStyle: AppText.sans(14, {weight: 600, color: AppColors.blackPearl, ls: 1.2})
    readonly property var errorStyle: AppText.sans(13, {color: AppColors.hauteCouture, lh: 18})
    readonly property var applyStyle: AppText.sans(15, {weight: 600, color: "white"})

    // 200 (unscaled) and whatever the on-screen keyboard covers. qmllint 6.4 types Qt.inputMethod
    // as a bare QObject, although the engine hands out the input method with these properties.
    // qmllint disable
    height: 200 + (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0)
    // qmllint enable

    Rectangle {
        anchors.fill: parent
        color: AppColors.paper
    }
    // Taps on the sheet stay on the sheet.
    MouseArea {
        anchors.fill: parent
    }

    AppLabel {
        id: title
        x: sheet.pad
        y: sheet.pad
        text: AppStrings.applyCoupon
        textFormat: Text.PlainText
        font: sheet.titleStyle.font
        color: sheet.titleStyle.color
    }

    UnderlineField {
        id: field
        objectName: "couponField"
        x: sheet.pad
        y: title.y + title.height + 28 * sheet.s
        width: applyButton.x - x - 16 * sheet.s
        hint: AppStrings.enterYourCouponCode
        enabled: !sheet.applying
        text: sheet.page ? sheet.page.couponText : ""
        onChanged: t => sheet.page.couponText = t
    }

    AppLabel {
        objectName: "couponError"
        visible: sheet.showError
        x: sheet.pad
        y: field.y + field.height + 10 * sheet.s
        width: sheet.width - 2 * sheet.pad
        text: sheet.page ? sheet.page.couponError : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: sheet.errorStyle.font
        color: sheet.errorStyle.color
        lineHeight: sheet.errorStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }

    CartAction {
        id: applyButton
        objectName: "applyCouponButton"
        label: sheet.applying ? AppStrings.applying : AppStrings.apply
        ringRadius: height / 2
        enabled: !sheet.applying
        x: sheet.width - width - sheet.pad
        y: field.y + field.height - height + 6 * sheet.s
        width: row.implicitWidth + 40 * sheet.s
        height: 44 * sheet.s
        onTap: sheet.page.onApplyCoupon(field.text)

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: height / 2
            color: sheet.applying ? AppColors.buttonMuted : AppColors.nautilus
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8 * sheet.s

            Text {
                objectName: "applyCaption"
                anchors.verticalCenter: parent.verticalCenter
                text: applyButton.label
                textFormat: Text.PlainText
                font: sheet.applyStyle.font
                color: sheet.applyStyle.color
            }
            Text {
                visible: !sheet.applying
                anchors.verticalCenter: parent.verticalCenter
                text: ViewKit.glyph(0xE049)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(18 * sheet.s))
                color: "white"
            }
            Spinner {
                objectName: "applySpinner"
                visible: sheet.applying
                anchors.verticalCenter: parent.verticalCenter
                size: 18 * sheet.s
                color: "white"
            }
        }
    }
}
