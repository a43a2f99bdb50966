pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Subject

// The payment went through: the hero fills the page, then, after `revealDelay` ms or earlier on a
// tap or an upward fling, it shrinks to 62 % of the height and the payment id, the courses bought
// and "Start Learning" come into view below it. The reveal happens once.
Rectangle {
    id: screen
    objectName: "paymentSuccessScreen"
    property string paymentIdLabel: ""
    property var courses: []
    property int revealDelay: 4800
    property bool full: true

    signal startLearning

    readonly property real s: AppScale.factor
    readonly property real pad: 20 * s
    readonly property var idStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var headStyle: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})

    // Only the reveal animates the hero; its first size (and a resize before) comes at once.
    property bool heroMoves: false

    function reveal() {
        timer.stop();
        screen.heroMoves = true;
        screen.full = false;
    }

    color: AppColors.paper

    Timer {
        id: timer
        interval: screen.revealDelay
        running: true
        onTriggered: screen.reveal()
    }

    Flickable {
        id: scroller
        objectName: "successScroll"
        FocusScroll.enabled: true
        anchors.fill: parent
        interactive: !screen.full
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroller.width

            Item {
                id: heroArea
                objectName: "successHeroArea"
                width: parent.width
                height: screen.full ? screen.height : 0.62 * screen.height
                Behavior on height {
                    enabled: screen.heroMoves
                    NumberAnimation {
                        duration: 750
                        easing.type: Easing.InOutCubic
                    }
                }

                SuccessHero {
                    anchors.fill: parent
                    full: screen.full
                }

                // A tap, or a drag that ends moving upwards faster than 200 px/s, reveals the rest.
                TapHandler {
                    enabled: screen.full
                    onTapped: screen.reveal()
                }
                DragHandler {
                    id: fling
                    // The speed of the last move, from the events' own times.
                    property real lastVelocity: 0
                    enabled: screen.full
                    target: null
                    xAxis.enabled: false
                    onCentroidChanged: if (fling.active) fling.lastVelocity = fling.centroid.velocity.y
                    onActiveChanged: if (!fling.active && fling.lastVelocity < -200) screen.reveal()
                }
                // The keyboard's way to the same reveal.
                Item {
                    objectName: "successHeroKey"
                    anchors.fill: parent
                    enabled: screen.full
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: AppStrings.continue2
                    Keys.onReturnPressed: screen.reveal()
                    Keys.onEnterPressed: screen.reveal()
                    Keys.onSpacePressed: screen.reveal()
                    FocusRing {
                        inset: 6
                    }
                }
            }

            Column {
                id: details
                x: screen.pad
                width: parent.width - 2 * screen.pad
                topPadding: 20 * screen.s
                bottomPadding: 24 * screen.s
                spacing: 14 * screen.s

                Text {
                    objectName: "successPaymentId"
                    width: parent.width
                    text: screen.paymentIdLabel
                    textFormat: Text.PlainText
                    font: screen.idStyle.font
                    color: screen.idStyle.color
                }
                Text {
                    width: parent.width
                    text: AppStrings.youNowHaveAccessTo
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.headStyle.font
                    color: screen.headStyle.color
                }
                Repeater {
                    model: screen.courses
                    delegate: CourseLine {
                        required property var modelData
                        objectName: "successCourse"
                        width: details.width
                        course: modelData
                    }
                }
                PillButton {
                    objectName: "startLearning"
                    implicitWidth: 0
                    width: parent.width
                    label: AppStrings.paymentStartLearning
                    fill: AppColors.blackPearl
                    icon: 0xE049
                    onTap: screen.startLearning()
                }
            }
        }
    }
}
