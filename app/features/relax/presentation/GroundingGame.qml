pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Relax

// 5-4-3-2-1 grounding: one sense per step, a dot per thing to notice, one button that counts and
// moves on; the end view after the fifth step.
GameFrame {
    id: frame
    property RelaxPage page
    property GroundingState game

    objectName: "groundingGame"
    title: AppStrings.n54321Grounding
    onBack: frame.page.onBack()

    Item {
        anchors.fill: parent
        anchors.leftMargin: 24 * AppScale.factor
        anchors.rightMargin: 24 * AppScale.factor
        anchors.bottomMargin: 24 * AppScale.factor
        anchors.topMargin: 8 * AppScale.factor
        visible: frame.game !== null && !frame.game.ended

        // Equal flexible space above the icon and above the button.
        Item {
            anchors.top: parent.top
            anchors.bottom: groundingButton.top
            width: parent.width

            Column {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    objectName: "senseIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: frame.game ? ViewKit.glyph(frame.game.glyph) : ""
                    font.family: "Lucide"
                    font.pixelSize: Math.round(56 * AppScale.factor)
                    color: AppColors.blackPearl
                }
                Item { width: 1; height: 20 * AppScale.factor }
                Text {
                    objectName: "groundingHeading"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: frame.game ? frame.game.heading : ""
                    textFormat: Text.PlainText
                    font: frame.bigStyle.font
                    color: frame.bigStyle.color
                    lineHeight: frame.bigStyle.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
                Item { width: 1; height: 8 * AppScale.factor }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: AppStrings.lookAroundSlowlyTapEachTime
                    textFormat: Text.PlainText
                    font: frame.bodyStyle.font
                    color: frame.bodyStyle.color
                    lineHeight: frame.bodyStyle.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
                Item { width: 1; height: 28 * AppScale.factor }
                Flow {
                    id: dots
                    readonly property real dot: 28 * AppScale.factor
                    readonly property int count: frame.game ? frame.game.count : 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    // A pixel to spare: the row's width summed in floating point must not make the last dot wrap.
                    width: Math.min(parent.width, dots.count * dots.dot + Math.max(0, dots.count - 1) * dots.spacing + 1)
                    spacing: 12 * AppScale.factor

                    Repeater {
                        model: dots.count
                        delegate: Rectangle {
                            id: dotItem
                            required property int index
                            objectName: "groundingDot" + dotItem.index
                            width: dots.dot
                            height: dots.dot
                            radius: dots.dot / 2
                            color: dotItem.index < frame.game.found ? AppColors.blackPearl : frame.faint
                        }
                    }
                }
            }
        }

        ExerciseButton {
            id: groundingButton
            objectName: "groundingButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            label: frame.game ? frame.game.buttonText : ""
            activeFill: AppColors.blackPearl
            onPress: frame.game.press()
        }
    }

    GameDone {
        visible: frame.game !== null && frame.game.ended
        title: AppStrings.youReHere
        body: AppStrings.namingWhatYourSensesNoticePulls
        onBack: frame.page.onBack()
    }
}
