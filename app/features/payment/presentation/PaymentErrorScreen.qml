import QtQuick
import Velmora

// The payment failed: the top bar with support slides in, the texts with the retry button rise
// into place 150 ms later and the picture fades in 250 ms after the first frame.
Rectangle {
    id: screen
    objectName: "paymentErrorScreen"
    property string errorCodeLabel: ""
    property string paymentIdLabel: ""

    signal retry
    signal support

    readonly property real s: AppScale.factor
    readonly property real pad: 20 * s
    readonly property var headStyle: AppText.display(24, {weight: 700, color: AppColors.blackPearl})
    readonly property var bodyStyle: AppText.sans(15, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.75), lh: 21})
    readonly property var idStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    color: AppColors.paper

    Appear {
        id: barAppear
        width: screen.width
        height: bar.height
        fromY: -0.9

        VelmoraTopBar {
            id: bar
            width: barAppear.width
            centered: true
            // Where the bar's trailing item sits, and moving with the bar.
            PaymentSupportButton {
                y: 39 * screen.s - height / 2  // the middle of the bar below its 7-unit gap
                anchors.right: parent.right
                anchors.rightMargin: 16 * screen.s
                onTap: screen.support()
            }
        }
    }

    Appear {
        objectName: "errorPictureAppear"
        anchors.top: barAppear.bottom
        anchors.bottom: textsAppear.top
        width: screen.width
        delay: 250

        AnimatedImage {
            objectName: "errorPicture"
            width: screen.width
            height: parent.height
            // The picture's white ground would stand as a glaring box on the dark page: it has a twin there.
            source: AppColors.isDark ? "qrc:/assets/images/payment_failed_dark.gif" : "qrc:/assets/images/payment_failed.gif"
            fillMode: Image.PreserveAspectFit
            cache: true
        }
    }

    Appear {
        id: textsAppear
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32 * screen.s
        x: screen.pad
        width: screen.width - 2 * screen.pad
        height: texts.implicitHeight
        fromY: 0.9
        delay: 150

        Column {
            id: texts
            width: textsAppear.width
            spacing: 12 * screen.s

            Text {
                objectName: "errorTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppStrings.oopsSomethingWentWrong
                textFormat: Text.PlainText
                font: screen.headStyle.font
                color: screen.headStyle.color
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppStrings.tryAgainOrGetAGlass
                textFormat: Text.PlainText
                font: screen.bodyStyle.font
                color: screen.bodyStyle.color
                lineHeight: screen.bodyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Text {
                objectName: "errorCode"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: screen.errorCodeLabel
                textFormat: Text.PlainText
                font: screen.idStyle.font
                color: screen.idStyle.color
            }
            Text {
                objectName: "errorPaymentId"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: screen.paymentIdLabel
                textFormat: Text.PlainText
                font: screen.idStyle.font
                color: screen.idStyle.color
            }
            SmallPillButton {
                objectName: "retryPayment"
                anchors.horizontalCenter: parent.horizontalCenter
                label: AppStrings.retryPayment
                icon: 0xE145
                onTap: screen.retry()
            }
        }
    }
}
