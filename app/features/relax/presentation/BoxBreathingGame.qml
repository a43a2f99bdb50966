import QtQuick
import Velmora
import Velmora.Relax

// Box breathing: a dot travelling round a square, one side per 4-second phase, with the count,
// the phase and the round; the end view after seven rounds.
GameFrame {
    id: frame
    property RelaxPage page
    property BoxState game
    // Rounds gone by, eased towards the state's value over a second: the dot never jumps.
    property real travelled: frame.game ? frame.game.travelled : 0
    Behavior on travelled {
        NumberAnimation {
            duration: 1000
            easing.type: Easing.Linear
        }
    }

    objectName: "boxGame"
    title: AppStrings.boxBreathing
    onBack: frame.page.onBack()

    Column {
        visible: frame.game !== null && !frame.game.ended
        anchors.centerIn: parent

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240 * AppScale.factor
            height: 240 * AppScale.factor

            BoxPainter {
                objectName: "boxPainter"
                anchors.fill: parent
                progress: frame.travelled - Math.floor(frame.travelled)
                factor: AppScale.factor
                track: frame.faint
                ink: AppColors.blackPearl
            }
            Text {
                readonly property var st: AppText.display(56, {weight: 700, color: AppColors.blackPearl, lh: 64})
                objectName: "boxDigit"
                anchors.centerIn: parent
                text: frame.game ? String(frame.game.digit) : ""
                textFormat: Text.PlainText
                font: st.font
                color: st.color
            }
        }
        Item { width: 1; height: 28 * AppScale.factor }
        Text {
            objectName: "boxPhase"
            anchors.horizontalCenter: parent.horizontalCenter
            text: frame.game ? frame.game.phaseLabel : ""
            textFormat: Text.PlainText
            font: frame.bigStyle.font
            color: frame.bigStyle.color
            lineHeight: frame.bigStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: 6 * AppScale.factor }
        Text {
            objectName: "boxRound"
            anchors.horizontalCenter: parent.horizontalCenter
            text: frame.game ? frame.game.roundText : ""
            textFormat: Text.PlainText
            font: frame.bodyStyle.font
            color: frame.bodyStyle.color
            lineHeight: frame.bodyStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
    }

    GameDone {
        visible: frame.game !== null && frame.game.ended
        title: AppStrings.steady
        body: AppStrings.equalBreathsInHoldOutAnd
        onBack: frame.page.onBack()
    }
}
