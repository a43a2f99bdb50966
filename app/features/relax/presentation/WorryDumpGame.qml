import QtQuick
import Velmora
import Velmora.Relax

// Worry dump: write the worry, let it go (the box fades and rises for 900 ms), name one small
// thing to do; the end view after that. Nothing typed here is kept.
GameFrame {
    id: frame
    property RelaxPage page
    property WorryState game
    readonly property bool releasing: frame.game !== null && frame.game.releasing
    readonly property int step: frame.game ? frame.game.step : 0

    objectName: "worryGame"
    title: AppStrings.worryDump
    onBack: frame.page.onBack()

    Item {
        anchors.fill: parent
        anchors.leftMargin: 24 * AppScale.factor
        anchors.rightMargin: 24 * AppScale.factor
        anchors.bottomMargin: 24 * AppScale.factor
        anchors.topMargin: 8 * AppScale.factor
        visible: frame.game !== null && !frame.game.ended

        Text {
            id: heading
            objectName: "worryHeading"
            width: parent.width
            wrapMode: Text.Wrap
            text: frame.step === 0 ? AppStrings.whatSWorryingYou : AppStrings.whatSOneTinyThingYou
            textFormat: Text.PlainText
            font: frame.bigStyle.font
            color: frame.bigStyle.color
            lineHeight: frame.bigStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            id: sub
            anchors.top: heading.bottom
            anchors.topMargin: 6 * AppScale.factor
            width: parent.width
            wrapMode: Text.Wrap
            text: frame.step === 0 ? AppStrings.writeItAllOutNothingIs : AppStrings.evenFiveMinutesOnOneTopic
            textFormat: Text.PlainText
            font: frame.bodyStyle.font
            color: frame.bodyStyle.color
            lineHeight: frame.bodyStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }

        Item {
            id: boxArea
            anchors.top: sub.bottom
            anchors.topMargin: 18 * AppScale.factor
            anchors.bottom: worryButton.top
            anchors.bottomMargin: 16 * AppScale.factor
            width: parent.width

            Item {
                objectName: "worryBox"
                width: parent.width
                height: parent.height
                opacity: frame.releasing ? 0 : 1
                transform: Translate {
                    y: frame.releasing ? -0.4 * boxArea.height : 0
                    Behavior on y {
                        NumberAnimation {
                            duration: 900
                            easing.type: Easing.InQuad
                        }
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: 900
                        easing.type: Easing.Linear
                    }
                }

                RelaxTextBox {
                    objectName: "worryField"
                    anchors.fill: parent
                    visible: frame.step === 0
                    radius: 16 * AppScale.factor
                    hint: AppStrings.iMWorriedThat
                    onEdited: text => frame.game.setWorry(text)
                }
                RelaxTextBox {
                    objectName: "actionField"
                    anchors.fill: parent
                    visible: frame.step === 1
                    radius: 16 * AppScale.factor
                    hint: AppStrings.iWill
                    onEdited: text => frame.game.setAction(text)
                }
            }
        }

        ExerciseButton {
            id: worryButton
            objectName: "worryButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            label: frame.step === 0 ? AppStrings.letItGo : (frame.game ? frame.game.actionButtonText : "")
            icon: frame.step === 0 ? 57776 : 0
            iconLeading: true
            active: frame.step !== 0 || (frame.game !== null && frame.game.canLetGo)
            activeFill: AppColors.blackPearl
            onPress: {
                if (frame.step === 0)
                    frame.game.letGo();
                else
                    frame.game.finish();
            }
        }
    }

    GameDone {
        visible: frame.game !== null && frame.game.ended
        title: AppStrings.lighter
        body: AppStrings.theWorryIsOutOfYour
        onBack: frame.page.onBack()
    }
}
