import QtQuick
import Velmora

// The success picture: the video covering the area, then, 1.9 s after the hero first shows, a
// dark strip along the bottom and the white texts with the swipe hint (only while `full`).
Item {
    id: hero
    property bool full: true
    property bool textsShown: false

    readonly property real s: AppScale.factor
    readonly property var hurrayStyle: AppText.display(34, {weight: 800, color: "white", ls: 1})
    readonly property var bodyStyle: AppText.sans(17, {weight: 500, color: "white", lh: 23})

    Timer {
        interval: 1900
        running: true
        onTriggered: hero.textsShown = true
    }

    IntroLoopVideo {
        objectName: "successVideo"
        anchors.fill: parent
        asset: "assets/video/payment_success.mp4"
        fallbackImage: "assets/images/payment_success.png"
        loopFrom: 4040
        background: "white"
        alignX: 0
        alignY: -0.1
    }

    Rectangle {
        objectName: "successGradient"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 170
        opacity: hero.textsShown ? 1 : 0
        gradient: Gradient {
            GradientStop {
                position: 0
                color: ViewKit.withAlpha(AppColors.nautilus, 0)
            }
            GradientStop {
                position: 1
                color: ViewKit.withAlpha(ViewKit.lerp(AppColors.nautilus, "black", 0.35), 0.8)
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 500
            }
        }
    }

    Item {
        objectName: "successTexts"
        anchors.fill: parent
        opacity: hero.textsShown ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 500
            }
        }

        VelmoraTopBar {
            width: parent.width
            centered: true
            transparent: true
            foreground: "white"
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 24 * hero.s
            spacing: 8 * hero.s

            Text {
                objectName: "hurray"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: AppStrings.hurray
                textFormat: Text.PlainText
                font: hero.hurrayStyle.font
                color: hero.hurrayStyle.color
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppStrings.youJustGotYourselfAccessTo
                textFormat: Text.PlainText
                font: hero.bodyStyle.font
                color: hero.bodyStyle.color
                lineHeight: hero.bodyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Text {
                objectName: "swipeHint"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ViewKit.glyph(0xE070)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(28 * hero.s))
                color: "white"
                opacity: hero.full ? 1 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: 300
                    }
                }
            }
        }
    }
}
