pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Payment

// The cart reviewed before paying: the top bar with its back arrow, "Review", the cart's courses
// and amounts (or a spinner while the cart is read, or why it could not be), and the pay button.
Rectangle {
    id: screen
    objectName: "checkoutReviewScreen"
    property int look: PaymentFlowPage.Reading
    property var courses: []
    property string subtotal: ""
    property string couponAmount: ""
    property string mudrasLabel: ""
    property string mudrasAmount: ""
    property string total: ""
    property string error: ""
    property string payLabel: ""
    property bool payEnabled: false

    signal back
    signal pay

    readonly property real s: AppScale.factor
    readonly property real pad: 20 * s
    readonly property var titleStyle: AppText.display(26, {weight: 600, color: AppColors.blackPearl})
    readonly property var boxStyle: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})
    readonly property var errorStyle: AppText.sans(15, {color: AppColors.hauteCouture})

    color: AppColors.paper

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        onBack: screen.back()
    }

    Text {
        id: title
        objectName: "reviewTitle"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: screen.pad
        anchors.rightMargin: screen.pad
        text: AppStrings.review
        textFormat: Text.PlainText
        font: screen.titleStyle.font
        color: screen.titleStyle.color
    }

    Item {
        id: region
        anchors.top: title.bottom
        anchors.topMargin: 16 * screen.s
        anchors.bottom: payButton.top
        anchors.bottomMargin: 16 * screen.s
        anchors.left: parent.left
        anchors.right: parent.right

        Spinner {
            objectName: "reviewSpinner"
            anchors.centerIn: parent
            visible: screen.look === PaymentFlowPage.Reading
            size: 24
            color: "white"
        }

        Text {
            objectName: "reviewFailure"
            anchors.centerIn: parent
            width: parent.width - 2 * screen.pad
            visible: screen.look === PaymentFlowPage.Unreadable
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.error
            textFormat: Text.PlainText
            font: screen.boxStyle.font
            color: screen.boxStyle.color
        }

        Flickable {
            objectName: "reviewList"
            FocusScroll.enabled: true
            anchors.fill: parent
            visible: screen.look === PaymentFlowPage.Lines
            contentWidth: width
            contentHeight: lines.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: lines
                x: screen.pad
                width: parent.width - 2 * screen.pad
                spacing: 14 * screen.s

                Repeater {
                    model: screen.courses
                    delegate: Rectangle {
                        id: box
                        required property var modelData
                        objectName: "reviewCourse"
                        width: lines.width
                        height: boxRow.implicitHeight + 32 * screen.s
                        radius: 14 * screen.s
                        color: AppColors.openBook

                        PaymentLine {
                            id: boxRow
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 16 * screen.s
                            anchors.rightMargin: 16 * screen.s
                            label: box.modelData.title
                            value: box.modelData.price
                        }
                    }
                }
                PaymentLine {
                    objectName: "reviewSubtotal"
                    width: lines.width
                    label: AppStrings.subtotal
                    value: screen.subtotal
                }
                PaymentLine {
                    objectName: "reviewCoupon"
                    width: lines.width
                    visible: screen.couponAmount !== ""
                    label: AppStrings.coupon
                    value: screen.couponAmount
                }
                PaymentLine {
                    objectName: "reviewMudras"
                    width: lines.width
                    visible: screen.mudrasAmount !== ""
                    label: screen.mudrasLabel
                    value: screen.mudrasAmount
                }
                Rectangle {
                    width: lines.width
                    height: 1
                    color: AppColors.tabDivider
                }
                PaymentLine {
                    objectName: "reviewTotal"
                    width: lines.width
                    strong: true
                    label: AppStrings.toPay
                    value: screen.total
                }
                Text {
                    objectName: "reviewError"
                    width: lines.width
                    visible: screen.error !== ""
                    wrapMode: Text.Wrap
                    text: screen.error
                    textFormat: Text.PlainText
                    font: screen.errorStyle.font
                    color: screen.errorStyle.color
                }
            }
        }
    }

    PillButton {
        id: payButton
        objectName: "reviewPay"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: screen.pad
        // Sized by its anchors, never by its caption (which would loop on the caption's width).
        implicitWidth: 0
        label: screen.payLabel
        fill: AppColors.blackPearl
        enabled: screen.payEnabled
        opacity: screen.payEnabled ? 1 : 0.4
        onTap: screen.pay()
    }
}
