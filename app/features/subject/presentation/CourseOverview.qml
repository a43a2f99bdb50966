pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Subject

// The loaded course: the hero with its top bar in a left pane (900 wide or more) or as the first,
// 371-high part of one scrolling list, then the title, description, enrolment or progress, the
// units, the instructors and the reviews.
Item {
    id: overview
    objectName: "courseOverview"
    required property SubjectPage page

    readonly property real s: AppScale.factor
    readonly property bool twoPanes: width >= 900
    // Null-safe: the page may go a moment before its view.
    readonly property var course: overview.page ? overview.page.course : ({})
    readonly property var units: overview.page ? overview.page.units : []
    readonly property var instructors: overview.page ? overview.page.instructors : []
    readonly property bool hasInstructors: overview.instructors.length > 0
    readonly property color ink: AppColors.blackPearl
    readonly property var titleStyle: AppText.sans(22, {weight: 600, color: ink})
    readonly property var subtitleStyle: AppText.sans(16, {color: ink})
    readonly property var descriptionStyle: AppText.sans(14, {color: ViewKit.withAlpha(ink, 0.7)})
    readonly property var completedStyle: AppText.sans(12, {color: ViewKit.withAlpha(ink, 0.4)})
    readonly property var headingStyle: AppText.sans(18, {weight: 500, color: ink})

    CourseHeroBar {
        objectName: "sideHero"
        visible: overview.twoPanes
        width: overview.width * 0.42
        height: overview.height
        course: overview.course
        onBack: overview.page.onBack()
        onProfile: overview.page.onProfile()
    }

    Flickable {
        id: list
        objectName: "overviewList"
        x: overview.twoPanes ? overview.width * 0.42 : 0
        width: overview.width - x
        height: overview.height
        contentWidth: width
        contentHeight: blocks.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FocusScroll.enabled: true
        FocusScroll.margin: 16 * overview.s

        Column {
            id: blocks
            width: list.width

            CourseHeroBar {
                objectName: "topHero"
                visible: !overview.twoPanes
                width: parent.width
                height: 371
                course: overview.course
                onBack: overview.page.onBack()
                onProfile: overview.page.onProfile()
            }
            Item {
                visible: overview.twoPanes
                width: 1
                height: 24 * overview.s
            }

            // Title, description, enrolment or progress, units.
            Column {
                id: about
                x: 24 * overview.s
                width: parent.width - 48 * overview.s
                topPadding: 32 * overview.s
                bottomPadding: overview.hasInstructors ? 0 : 24 * overview.s

                Text {
                    objectName: "courseTitle"
                    width: parent.width
                    text: overview.course.title !== undefined ? overview.course.title : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: overview.titleStyle.font
                    color: overview.titleStyle.color
                }
                Item { width: 1; height: 4 * overview.s }
                Text {
                    objectName: "courseSubtitle"
                    width: parent.width
                    text: overview.course.subtitle !== undefined ? overview.course.subtitle : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: overview.subtitleStyle.font
                    color: overview.subtitleStyle.color
                }
                Item { width: 1; height: 16 * overview.s }
                Item {
                    id: descriptionBox
                    objectName: "descriptionBox"
                    width: parent.width
                    height: description.height
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: description.expanded ? AppStrings.readLess : AppStrings.readMore
                    Keys.onReturnPressed: description.expanded = !description.expanded
                    Keys.onSpacePressed: description.expanded = !description.expanded

                    ExpandableDescription {
                        id: description
                        objectName: "courseDescription"
                        width: parent.width
                        text: overview.course.description !== undefined ? overview.course.description : ""
                        style: overview.descriptionStyle
                        linkColor: overview.course.imageColor
                    }
                    FocusRing {}
                }
                Item { width: 1; height: 20 * overview.s }

                // Enrolled: the course's progress; otherwise the way in.
                Column {
                    objectName: "progressBlock"
                    visible: overview.course.enrolled === true
                    width: parent.width
                    Item {
                        width: parent.width
                        height: 12 * overview.s
                        LinearProgress {
                            objectName: "courseProgress"
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            percent: overview.course.progress !== undefined ? overview.course.progress : 0
                        }
                    }
                    Text {
                        objectName: "completedText"
                        width: parent.width
                        horizontalAlignment: Text.AlignRight
                        text: AppStrings.completed(overview.course.progress !== undefined ? overview.course.progress : 0)
                        textFormat: Text.PlainText
                        font: overview.completedStyle.font
                        color: overview.completedStyle.color
                    }
                }
                PillButton {
                    id: enrollButton
                    objectName: "enrollButton"
                    visible: overview.course.enrolled !== true
                    width: parent.width
                    implicitHeight: 52 * overview.s
                    label: AppStrings.enroll
                    icon: 57661
                    fill: AppColors.blackPearl
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: enrollButton.label
                    onTap: overview.page.onEnroll()
                }

                Item { width: 1; height: 28 * overview.s }
                Text {
                    width: parent.width
                    text: AppStrings.units
                    textFormat: Text.PlainText
                    font: overview.headingStyle.font
                    color: overview.headingStyle.color
                }
                Item { width: 1; height: 4 * overview.s }
                Repeater {
                    model: overview.units
                    delegate: Item {
                        id: unitRow
                        required property var modelData
                        required property int index
                        objectName: "unitRow" + index
                        width: about.width
                        height: arrow.implicitHeight
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.index + ". " + modelData.title
                        Keys.onReturnPressed: overview.page.onUnit(unitRow.index)
                        Keys.onSpacePressed: overview.page.onUnit(unitRow.index)

                        ArrowRow {
                            id: arrow
                            width: parent.width
                            number: unitRow.modelData.index
                            title: unitRow.modelData.title
                            locked: unitRow.modelData.locked
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: overview.page.onUnit(unitRow.index)
                        }
                        FocusRing {}
                    }
                }
                Item {
                    visible: overview.hasInstructors
                    width: 1
                    height: 28 * overview.s
                }
                Text {
                    visible: overview.hasInstructors
                    width: parent.width
                    text: AppStrings.instructors
                    textFormat: Text.PlainText
                    font: overview.headingStyle.font
                    color: overview.headingStyle.color
                }
            }

            ListView {
                objectName: "instructorStrip"
                visible: overview.hasInstructors
                width: parent.width
                height: overview.hasInstructors ? 190 * overview.s : 0
                orientation: ListView.Horizontal
                spacing: 12 * overview.s
                leftMargin: 24 * overview.s
                rightMargin: 24 * overview.s
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: overview.instructors
                delegate: InstructorTile {
                    required property var modelData
                    height: 190 * overview.s
                    instructor: modelData
                }
            }

            ReviewsSection {
                objectName: "reviewsSection"
                x: 24 * overview.s
                width: parent.width - 48 * overview.s
                topPadding: 32 * overview.s
                bottomPadding: 32 * overview.s
                page: overview.page
            }
        }
    }
}
