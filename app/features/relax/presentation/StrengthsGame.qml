pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Relax

// Own your strengths: pick three strengths as chips, then read the affirmation they make; the end
// view after "I said it".
GameFrame {
    id: frame
    property RelaxPage page
    property StrengthsState game
    readonly property bool full: frame.game !== null && frame.game.full

    objectName: "strengthsGame"
    title: AppStrings.ownYourStrengths
    onBack: frame.page.onBack()

    Flickable {
        FocusScroll.enabled: true
        anchors.fill: parent
        anchors.leftMargin: 24 * AppScale.factor
        anchors.rightMargin: 24 * AppScale.factor
        anchors.bottomMargin: 24 * AppScale.factor
        visible: frame.game !== null && !frame.game.ended
        contentWidth: width
        contentHeight: list.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: list
            width: parent.width
            // Inside the clip, so the heading's Devanagari and Telugu signs above the line show whole.
            topPadding: 8 * AppScale.factor

            Text {
                objectName: "strengthsHeading"
                width: parent.width
                wrapMode: Text.Wrap
                text: frame.game ? frame.game.heading : ""
                textFormat: Text.PlainText
                font: frame.bigStyle.font
                color: frame.bigStyle.color
                lineHeight: frame.bigStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Item { width: 1; height: 6 * AppScale.factor }
            Text {
                objectName: "strengthsSubheading"
                width: parent.width
                wrapMode: Text.Wrap
                text: frame.game ? frame.game.subheading : ""
                textFormat: Text.PlainText
                font: frame.bodyStyle.font
                color: frame.bodyStyle.color
                lineHeight: frame.bodyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Item { width: 1; height: 18 * AppScale.factor }

            Flow {
                width: parent.width
                visible: !frame.full
                spacing: 10 * AppScale.factor

                Repeater {
                    model: frame.game ? frame.game.strengthCount : 0
                    delegate: Rectangle {
                        id: chip
                        required property int index
                        readonly property bool picked: frame.game.pickedFlags[chip.index] === true
                        readonly property var st: AppText.sans(14, {weight: 600, color: chip.picked ? AppColors.paper : AppColors.blackPearl})

                        objectName: "strengthChip" + chip.index
                        width: name.implicitWidth + 32 * AppScale.factor
                        height: name.implicitHeight + 20 * AppScale.factor
                        radius: 26 * AppScale.factor
                        color: chip.picked ? AppColors.blackPearl : AppColors.paper
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: name.text
                        Keys.onSpacePressed: frame.game.toggle(chip.index)
                        Keys.onReturnPressed: frame.game.toggle(chip.index)
                        Keys.onEnterPressed: frame.game.toggle(chip.index)

                        Text {
                            id: name
                            anchors.centerIn: parent
                            text: frame.game.strengths[chip.index]
                            textFormat: Text.PlainText
                            font: chip.st.font
                            color: chip.st.color
                        }
                        FocusRing {
                            radius: chip.radius
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: frame.game.toggle(chip.index)
                        }
                    }
                }
            }

            Rectangle {
                objectName: "affirmation"
                width: parent.width
                visible: frame.full
                height: visible ? affirmationText.implicitHeight + 40 * AppScale.factor : 0
                radius: 18 * AppScale.factor
                color: AppColors.nautilus

                Text {
                    id: affirmationText
                    readonly property var st: AppText.display(20, {weight: 600, color: "white", lh: 30})
                    objectName: "affirmationText"
                    x: 20 * AppScale.factor
                    y: 20 * AppScale.factor
                    width: parent.width - 40 * AppScale.factor
                    wrapMode: Text.Wrap
                    text: frame.game ? frame.game.affirmation : ""
                    textFormat: Text.PlainText
                    font: st.font
                    color: st.color
                    lineHeight: st.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
            }

            Item { width: 1; height: 24 * AppScale.factor }
            ExerciseButton {
                objectName: "strengthsButton"
                width: parent.width
                label: frame.full ? AppStrings.iSaidIt : AppStrings.continue2
                active: frame.full
                activeFill: AppColors.nautilus
                onPress: frame.game.finish()
            }
            Item { width: 1; height: 12 * AppScale.factor; visible: frame.full }
            Text {
                id: again
                readonly property var st: AppText.sans(14, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
                objectName: "pickDifferent"
                visible: frame.full
                anchors.horizontalCenter: parent.horizontalCenter
                text: AppStrings.pickDifferentOnes
                textFormat: Text.PlainText
                font: st.font
                color: st.color
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: again.text
                Keys.onSpacePressed: frame.game.clear()
                Keys.onReturnPressed: frame.game.clear()
                Keys.onEnterPressed: frame.game.clear()

                FocusRing {
                    radius: 4 * AppScale.factor
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: frame.game.clear()
                }
            }
        }
    }

    GameDone {
        visible: frame.game !== null && frame.game.ended
        title: AppStrings.youVeGotThis
        body: AppStrings.remindYourselfOfTheseBeforeYour
        onBack: frame.page.onBack()
    }
}
