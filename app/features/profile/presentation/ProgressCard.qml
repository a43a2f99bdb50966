import QtQuick
import Velmora
import Velmora.Profile

// The invitation to the progress dashboard: the card's picture, the swinging ball, the title,
// the text and the "View progress" button, the card's one action.
Item {
    id: card
    objectName: "progressCard"
    signal progress

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(18, {weight: 600, color: "white"})
    readonly property var textStyle: AppText.sans(14, {weight: 300, color: AppColors.openBook})
    readonly property color buttonInk: ViewKit.luminance(AppColors.mustardMusketeers) > 0.45 ? AppColors.blackPearl : "white"
    readonly property var buttonStyle: AppText.sans(12.8, {weight: 500, color: card.buttonInk, ls: 0.128})

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.leftMargin: 24 * card.s
        anchors.rightMargin: 24 * card.s
        radius: 16 * card.s
        color: AppColors.nautilus
        clip: true

        PaletteSvg {
            anchors.fill: parent
            asset: "assets/svg/profile_progress_card.svg"
            fit: PaletteSvg.Fill
        }
        ProgressBall {
            objectName: "progressBall"
            anchors.fill: parent
        }
        // The card's rounded edge cuts the picture and the ball's band.
        CornerMask {
            anchors.fill: parent
            radius: face.radius
            color: AppColors.paper
        }
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 24 * card.s
            anchors.right: parent.right
            anchors.rightMargin: 29 * card.s
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24 * card.s
            AppLabel {
                width: parent.width
                text: AppStrings.trackHowThingsAreGoing
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: card.titleStyle.font
                color: card.titleStyle.color
            }
            AppLabel {
                width: parent.width
                text: AppStrings.seeWhichUnitsYouHaveFinished
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: card.textStyle.font
                color: card.textStyle.color
            }
            Item {
                width: 1
                height: 22 * card.s
            }
            Tappable {
                objectName: "viewProgressButton"
                width: 174 * card.s
                height: 47 * card.s
                radius: 38.4 * card.s
                label: AppStrings.viewProgress
                onTap: card.progress()
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: AppColors.mustardMusketeers
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 8 * card.s
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: AppStrings.viewProgress
                        textFormat: Text.PlainText
                        font: card.buttonStyle.font
                        color: card.buttonStyle.color
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: ViewKit.glyph(0xE049)
                        font.family: "Lucide"
                        font.pixelSize: Math.round(14.5 * card.s)
                        color: card.buttonInk
                    }
                }
            }
        }
    }
}
