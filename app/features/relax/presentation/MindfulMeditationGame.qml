import QtQuick
import Velmora
import Velmora.Relax

// The breathing circle is handed to the video as its fallback and made there, so this file
// cannot bind its components to itself; qmllint 6.4 then takes the outer ids for unqualified.
// qmllint disable unqualified

// Mindful meditation: the breathing video (or a breathing circle when it cannot play), the phase
// and the seconds left; the end view after 20 seconds.
GameFrame {
    id: frame
    property RelaxPage page
    property MindfulState game

    objectName: "mindfulGame"
    title: AppStrings.mindfulMeditation
    seconds: frame.game && !frame.game.ended ? frame.game.secondsLeft : -1
    onBack: frame.page.onBack()

    // The video and its sound go as soon as the exercise ends.
    Loader {
        anchors.fill: parent
        active: frame.game !== null && !frame.game.ended
        sourceComponent: Item {
            Column {
                anchors.centerIn: parent

                BreathingVideo {
                    objectName: "breathingVideo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: Math.min(frame.width - 48, 340)
                    fallback: breathingCircle
                    onPhase: inhaling => frame.game.onVideoPhase(inhaling)
                }
                Item { width: 1; height: 24 * AppScale.factor }
                Text {
                    objectName: "phaseText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: frame.game.phaseText
                    textFormat: Text.PlainText
                    font: frame.bigStyle.font
                    color: frame.bigStyle.color
                    lineHeight: frame.bigStyle.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
                Item { width: 1; height: 6 * AppScale.factor }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: AppStrings.niceAndEasy
                    textFormat: Text.PlainText
                    font: frame.bodyStyle.font
                    color: frame.bodyStyle.color
                    lineHeight: frame.bodyStyle.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
            }
        }
    }

    Component {
        id: breathingCircle
        Item {
            implicitWidth: 220 * AppScale.factor
            implicitHeight: 220 * AppScale.factor
            Rectangle {
                objectName: "breathingCircle"
                anchors.centerIn: parent
                width: (frame.game && frame.game.inhaling ? 200 : 110) * AppScale.factor
                height: width
                radius: width / 2
                color: AppColors.nautilus
                border.width: 10 * AppScale.factor
                border.color: frame.faint
                Behavior on width {
                    NumberAnimation {
                        duration: 2000
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
    }

    GameDone {
        visible: frame.game !== null && frame.game.ended
        title: AppStrings.wellDone
        body: AppStrings.slowSteadyBreathingTellsYourBody
        onBack: frame.page.onBack()
    }
}
