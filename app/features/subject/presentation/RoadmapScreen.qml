pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Subject

// A unit before it is started: the course art (a left pane from 900 wide), then the unit's number,
// title and progress, its overview, what it teaches and "Start Unit". While the course loads a
// spinner shows; a failure offers a retry; a course without units shows that there is nothing yet.
Rectangle {
    id: screen
    objectName: "roadmapScreen"
    property RoadmapPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : RoadmapPage.Loading
    readonly property bool twoPanes: width >= 900
    readonly property var course: screen.page ? screen.page.course : ({})
    readonly property var unit: screen.page ? screen.page.unit : ({})
    readonly property color ink: AppColors.blackPearl
    readonly property var unitStyle: AppText.sans(16, {weight: 700, color: ViewKit.withAlpha(ink, 0.4)})
    readonly property var titleStyle: AppText.sans(22, {weight: 600, color: ink})
    readonly property var subtitleStyle: AppText.sans(16, {weight: 300, color: ink})
    readonly property var overviewStyle: AppText.sans(14, {color: ViewKit.withAlpha(ink, 0.7), lh: 19})
    readonly property var learnStyle: AppText.sans(15, {weight: 600, color: ViewKit.withAlpha(ink, 0.7)})
    readonly property var outcomeStyle: AppText.sans(15, {color: ViewKit.withAlpha(ink, 0.7), lh: 28})

    color: AppColors.paper
    focus: true

    Component.onCompleted: screen.forceActiveFocus()

    Spinner {
        objectName: "roadmapLoading"
        visible: screen.look === RoadmapPage.Loading
        anchors.centerIn: parent
        size: 36
        color: AppColors.nautilus
    }

    // Failure: the message with a retry, and a way back.
    Item {
        visible: screen.look === RoadmapPage.Failure
        anchors.fill: parent

        ErrorState {
            objectName: "roadmapError"
            anchors.fill: parent
            message: screen.page ? screen.page.errorMessage : ""
            onRetry: screen.page.onRetry()
        }
        VelmoraTopBar {
            width: parent.width
            centered: true
            transparent: true
            showBack: true
            onBack: screen.page.onBack()
        }
    }

    Item {
        visible: screen.look === RoadmapPage.Shown || screen.look === RoadmapPage.Empty
        anchors.fill: parent

        CourseHeroBar {
            objectName: "roadmapSideHero"
            visible: screen.twoPanes
            width: screen.width * 0.42
            height: screen.height
            course: screen.course
            onBack: screen.page.onBack()
            onProfile: screen.page.onProfile()
        }

        Flickable {
            id: list
            objectName: "roadmapList"
            FocusScroll.enabled: true
            x: screen.twoPanes ? screen.width * 0.42 : 0
            width: screen.width - x
            height: screen.height
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                width: list.width

                CourseHeroBar {
                    objectName: "roadmapTopHero"
                    visible: !screen.twoPanes
                    width: parent.width
                    height: 258
                    course: screen.course
                    onBack: screen.page.onBack()
                    onProfile: screen.page.onProfile()
                }

                Text {
                    objectName: "roadmapEmpty"
                    visible: screen.look === RoadmapPage.Empty
                    x: 24 * screen.s
                    width: parent.width - 48 * screen.s
                    topPadding: 28 * screen.s
                    text: AppStrings.nothingHereYet
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: screen.overviewStyle.font
                    color: screen.overviewStyle.color
                }

                Column {
                    id: content
                    visible: screen.look === RoadmapPage.Shown
                    x: 24 * screen.s
                    width: parent.width - 48 * screen.s
                    topPadding: 28 * screen.s
                    bottomPadding: 33 * screen.s

                    Item {
                        width: parent.width
                        height: Math.max(header.height, ring.y + ring.height)

                        Column {
                            id: header
                            width: parent.width - ring.width - 12 * screen.s
                            spacing: 3 * screen.s

                            Text {
                                objectName: "roadmapUnitNumber"
                                width: parent.width
                                text: AppStrings.unit(screen.unit.index !== undefined ? screen.unit.index : 0)
                                textFormat: Text.PlainText
                                font: screen.unitStyle.font
                                color: screen.unitStyle.color
                            }
                            Text {
                                objectName: "roadmapUnitTitle"
                                width: parent.width
                                text: screen.unit.title !== undefined ? screen.unit.title : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: screen.titleStyle.font
                                color: screen.titleStyle.color
                            }
                            Text {
                                width: parent.width
                                text: screen.course.subtitle !== undefined ? screen.course.subtitle : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: screen.subtitleStyle.font
                                color: screen.subtitleStyle.color
                            }
                        }
                        ProgressRing {
                            id: ring
                            objectName: "roadmapProgress"
                            anchors.right: parent.right
                            y: 8.6 * screen.s
                            percent: screen.unit.progress !== undefined ? screen.unit.progress : 0
                            size: 52.8
                            strokeWidth: 4
                        }
                    }
                    Item { width: 1; height: 16 * screen.s }
                    Text {
                        objectName: "roadmapOverview"
                        width: parent.width
                        text: screen.unit.overview !== undefined ? screen.unit.overview : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: screen.overviewStyle.font
                        color: screen.overviewStyle.color
                        lineHeight: screen.overviewStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                    Item { width: 1; height: 16 * screen.s }
                    Text {
                        width: parent.width
                        text: AppStrings.whatYouWillLearnInThis
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: screen.learnStyle.font
                        color: screen.learnStyle.color
                    }
                    Item { width: 1; height: 15 * screen.s }
                    Repeater {
                        model: screen.unit.outcomes !== undefined ? screen.unit.outcomes : []
                        delegate: Item {
                            id: outcome
                            required property string modelData
                            width: content.width
                            height: outcomeText.height

                            Text {
                                x: 10 * screen.s
                                text: "•"
                                textFormat: Text.PlainText
                                font: screen.outcomeStyle.font
                                color: screen.outcomeStyle.color
                                lineHeight: screen.outcomeStyle.lineHeight
                                lineHeightMode: Text.ProportionalHeight
                            }
                            Text {
                                id: outcomeText
                                x: 23 * screen.s
                                width: parent.width - x
                                text: outcome.modelData
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: screen.outcomeStyle.font
                                color: screen.outcomeStyle.color
                                lineHeight: screen.outcomeStyle.lineHeight
                                lineHeightMode: Text.ProportionalHeight
                            }
                        }
                    }
                    Item { width: 1; height: 22 * screen.s }
                    PillButton {
                        id: startButton
                        objectName: "startUnitButton"
                        width: parent.width
                        label: AppStrings.startUnit
                        strong: true
                        icon: 57417
                        iconSize: 21.8 * screen.s
                        gap: 26 * screen.s
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: startButton.label
                        onTap: screen.page.onStart()
                    }
                }
            }
        }
    }
}
