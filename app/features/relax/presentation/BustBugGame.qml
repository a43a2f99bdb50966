pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Relax

// Bust the bug: the score over a grid of 20 circles, some showing a bug; a tap (or Space) on a
// bug scores. The end view after 15 seconds.
GameFrame {
    id: frame
    property RelaxPage page
    property BustBugState game
    readonly property real gap: 14 * AppScale.factor

    objectName: "bustBugGame"
    title: AppStrings.bustTheBug
    seconds: frame.game && !frame.game.ended ? frame.game.secondsLeft : -1
    onBack: frame.page.onBack()

    Item {
        anchors.fill: parent
        visible: frame.game !== null && !frame.game.ended

        Text {
            id: score
            readonly property var st: AppText.display(56, {weight: 700, color: AppColors.blackPearl, lh: 64})
            objectName: "bugScore"
            y: 8 * AppScale.factor
            anchors.horizontalCenter: parent.horizontalCenter
            text: frame.game ? String(frame.game.score) : ""
            textFormat: Text.PlainText
            font: st.font
            color: st.color
            lineHeight: st.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }

        Flickable {
            FocusScroll.enabled: true
            anchors.top: score.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24 * AppScale.factor
            contentWidth: width
            contentHeight: grid.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Grid {
                id: grid
                width: parent.width
                columns: 4
                spacing: frame.gap

                Repeater {
                    model: BustBugState.Cells
                    delegate: Rectangle {
                        id: cell
                        required property int index
                        readonly property bool bug: frame.game !== null && frame.game.bugs[cell.index] === true

                        objectName: "bugCell" + cell.index
                        width: (grid.width - 3 * frame.gap) / 4
                        height: width
                        radius: width / 2
                        color: cell.bug ? AppColors.blackPearl : ViewKit.withAlpha(AppColors.blackPearl, 0.12)
                        // A cell keeps its stop while it holds the focus, even once its bug is gone.
                        activeFocusOnTab: cell.bug || cell.activeFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: AppStrings.bug
                        Keys.onSpacePressed: frame.game.tap(cell.index)
                        Keys.onReturnPressed: frame.game.tap(cell.index)
                        Keys.onEnterPressed: frame.game.tap(cell.index)

                        Text {
                            anchors.centerIn: parent
                            visible: cell.bug
                            text: ViewKit.glyph(57868)
                            font.family: "Lucide"
                            font.pixelSize: Math.round(28 * AppScale.factor)
                            color: "white"
                        }
                        FocusRing {
                            radius: width / 2
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: cell.bug
                            cursorShape: cell.bug ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: frame.game.tap(cell.index)
                        }
                    }
                }
            }
        }
    }

    GameDone {
        visible: frame.game !== null && frame.game.ended
        title: frame.game ? AppStrings.youBustedBugs(frame.game.score) : ""
        body: AppStrings.shortBurstsOfFocusedPlayAre
        onBack: frame.page.onBack()
    }
}
