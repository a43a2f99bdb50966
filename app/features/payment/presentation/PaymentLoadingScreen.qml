import QtQuick
import Velmora

// The payment is under way or being confirmed: the waiting sound in a loop, the top bar with
// support, the animated picture, "PAYMENT IN PROGRESS" with the payment id and the verify button,
// and the note at the bottom. While `leaving`, everything but the verify button's use plays its
// exit: the bar rises, the picture fades, the texts sink.
LoopSound {
    id: screen
    objectName: "paymentLoadingScreen"
    property string paymentIdLabel: ""
    property bool leaving: false

    signal verify
    signal support

    readonly property real s: AppScale.factor
    readonly property real pad: 20 * s
    readonly property var headStyle: AppText.display(24, {weight: 700, color: AppColors.blackPearl, ls: 0.5})
    readonly property var idStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var noteStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7), lh: 20})
    readonly property real free: Math.max(0, screen.height - bar.height - texts.height - note.height - 24 * s)

    asset: "assets/audio/payment_loading.m4a"
    volume: 0.6

    Rectangle {
        anchors.fill: parent
        color: AppColors.paper
    }

    VelmoraTopBar {
        id: bar
        objectName: "loadingTopBar"
        width: screen.width
        centered: true
        opacity: screen.leaving ? 0 : 1
        // Where the bar's trailing item sits, and moving with the bar.
        PaymentSupportButton {
            y: 39 * screen.s - height / 2  // the middle of the bar below its 7-unit gap
            anchors.right: parent.right
            anchors.rightMargin: 16 * screen.s
            onTap: screen.support()
        }
        transform: Translate {
            y: screen.leaving ? -0.9 * bar.height : 0
            Behavior on y {
                NumberAnimation {
                    duration: 600
                    easing.type: Easing.InCubic
                }
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 500
                easing.type: Easing.InQuad
            }
        }
    }

    AnimatedImage {
        id: picture
        objectName: "loadingPicture"
        anchors.top: bar.bottom
        width: screen.width
        height: screen.free * 9 / 11
        // The picture's white ground would stand as a glaring box on the dark page: it has a twin there.
        source: AppColors.isDark ? "qrc:/assets/images/payment_processing_dark.gif" : "qrc:/assets/images/payment_processing.gif"
        fillMode: Image.PreserveAspectFit
        cache: true
        opacity: screen.leaving ? 0 : 1
        Behavior on opacity {
            NumberAnimation {
                duration: 450
                easing.type: Easing.InQuad
            }
        }
    }

    Leave {
        id: texts
        anchors.top: picture.bottom
        width: screen.width
        height: textColumn.implicitHeight
        leaving: screen.leaving

        Column {
            id: textColumn
            width: screen.width
            spacing: 10 * screen.s

            Text {
                objectName: "paymentInProgress"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppStrings.paymentInProgress
                textFormat: Text.PlainText
                font: screen.headStyle.font
                color: screen.headStyle.color
            }
            Text {
                objectName: "loadingPaymentId"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.paymentIdLabel
                textFormat: Text.PlainText
                font: screen.idStyle.font
                color: screen.idStyle.color
            }
            Item {
                width: parent.width
                height: 8 * screen.s
            }
            PillButton {
                objectName: "verifyPayment"
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: 0
                width: Math.min(parent.width - 2 * screen.pad, 260 * screen.s)
                implicitHeight: 48
                outlined: true
                iconLeading: true
                iconSize: 18 * screen.s
                icon: 0xE145
                label: AppStrings.verifyPayment
                onTap: screen.verify()
            }
        }
    }

    Leave {
        id: note
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 * screen.s
        x: screen.pad
        width: screen.width - 2 * screen.pad
        height: noteText.implicitHeight
        leaving: screen.leaving

        Text {
            id: noteText
            objectName: "loadingNote"
            width: note.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: ViewKit.markup(AppStrings.pleaseDonTCloseOrGo) + "<b>" + ViewKit.markup(AppStrings.bestExamPreparationWithin) + "</b>"
            font: screen.noteStyle.font
            color: screen.noteStyle.color
            lineHeight: screen.noteStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
    }
}
