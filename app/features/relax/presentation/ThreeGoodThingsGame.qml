pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Relax

// Three good things: three entries about today, "Done" once each has a few characters; the end
// view after that. Nothing typed here is kept.
GameFrame {
    id: frame
    property RelaxPage page
    property ThreeGoodState game

    objectName: "threeGoodGame"
    title: AppStrings.threeGoodThings
    onBack: frame.page.onBack()

    Flickable {
        FocusScroll.enabled: true
        anchors.fill: parent
        anchors.leftMargin: 24 * AppScale.factor
        anchors.rightMargin: 24 * AppScale.factor
        anchors.bottomMargin: 24 * AppScale.factor
        anchors.topMargin: 8 * AppScale.factor
        visible: frame.game !== null && !frame.game.ended
        contentWidth: width
        contentHeight: list.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: list
            width: parent.width

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: AppStrings.whatWentWellToday
                textFormat: Text.PlainText
                font: frame.bigStyle.font
                color: frame.bigStyle.color
                lineHeight: frame.bigStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Item { width: 1; height: 6 * AppScale.factor }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: AppStrings.bigOrSmallNothingIsSaved
                textFormat: Text.PlainText
                font: frame.bodyStyle.font
                color: frame.bodyStyle.color
                lineHeight: frame.bodyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Item { width: 1; height: 18 * AppScale.factor }
            Repeater {
                model: 3
                delegate: Item {
                    id: entry
                    required property int index
                    width: list.width
                    height: box.height + 12 * AppScale.factor

                    RelaxTextBox {
                        id: box
                        objectName: "goodThing" + entry.index
                        width: parent.width
                        height: implicitHeight
                        radius: 14 * AppScale.factor
                        lines: 3
                        lineHeight: 24
                        endPadding: 8 * AppScale.factor
                        hint: frame.game ? frame.game.hints[entry.index] : ""
                        onEdited: text => frame.game.setText(entry.index, text)
                    }
                }
            }
            Item { width: 1; height: 8 * AppScale.factor }
            ExerciseButton {
                objectName: "threeGoodDone"
                width: parent.width
                label: AppStrings.done
                active: frame.game !== null && frame.game.ready
                activeFill: AppColors.nautilus
                onPress: frame.game.finish()
            }
        }
    }

    GameDone {
        visible: frame.game !== null && frame.game.ended
        title: AppStrings.noticeHowThatFeels
        body: AppStrings.lookingForWhatWentWellTrains
        onBack: frame.page.onBack()
    }
}
