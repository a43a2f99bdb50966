import QtQuick
import Velmora
import Velmora.Resources

// The unit's resources: the failure view, a spinner, or the unit in one column (a collapsing
// header and the tab bar pinned over the tab's content) or, from 900 pixels wide, in two panes
// (the course and unit on the left, the tabs on the right).
Rectangle {
    id: screen
    objectName: "resourcesScreen"
    property ResourcesPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : ResourcesPage.Loading
    readonly property bool twoPanes: screen.width >= 900
    readonly property var course: screen.page ? screen.page.course : ({})
    readonly property var unit: screen.page ? screen.page.unit : ({})
    readonly property var labelStyle: AppText.sans(16, {weight: 700, color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)})
    readonly property var titleStyle: AppText.sans(22, {weight: 700, color: AppColors.blackPearl})
    readonly property var subtitleStyle: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})
    readonly property var descriptionStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    color: AppColors.paper

    Spinner {
        objectName: "resourcesSpinner"
        anchors.centerIn: parent
        size: 24
        visible: screen.look === ResourcesPage.Loading
    }

    ErrorState {
        objectName: "resourcesError"
        anchors.fill: parent
        visible: screen.look === ResourcesPage.Failure
        message: screen.page ? screen.page.message : ""
        onRetry: screen.page.onRetry()
    }

    // Only the layout in use exists, so each of its items is there once.
    Loader {
        objectName: "resourcesLayout"
        anchors.fill: parent
        active: screen.look === ResourcesPage.Content
        sourceComponent: screen.twoPanes ? twoPaneLayout : singleLayout
    }

    // The layouts read the screen's values through `screen`, which qmllint 6.4 flags inside a
    // component although the engine resolves it.
    // qmllint disable unqualified

    // One column: the list scrolls under the pinned header and tab bar.
    Component {
        id: singleLayout
        Item {
            id: single
            objectName: "resourcesSingle"

            readonly property bool questionsTab: screen.page !== null && screen.page.tab === ResourcesPage.ImportantQuestions
            readonly property real fullHero: (single.questionsTab ? 477 : 465) * screen.s
            readonly property real minHero: 307 * screen.s
            readonly property bool sectionOpen: single.questionsTab && screen.page.sectionOpen

            ResourcesHero {
                id: hero
                width: parent.width
                fullHeight: single.fullHero
                shrink: Math.max(0, list.contentY)
                course: screen.course
                unit: screen.unit
                onBack: screen.page.onBack()
                onProfile: screen.page.onProfile()
            }
            ResourceTabBar {
                id: tabs
                y: hero.height
                width: parent.width
                selected: screen.page ? screen.page.tab : ResourcesPage.Notes
                onSelect: tab => screen.page.onSelectTab(tab)
            }
            Flickable {
                id: list
                objectName: "resourcesList"
                // Under the header and the tabs, and after them in the Tab order.
                z: -1
                anchors.fill: parent
                contentWidth: width
                // Always long enough for the header to collapse.
                contentHeight: Math.max(body.y + body.height + (single.sectionOpen ? 80 : 40) * screen.s,
                                        height + single.fullHero - single.minHero)
                boundsBehavior: Flickable.StopAtBounds
                FocusScroll.enabled: true
                FocusScroll.topInset: hero.height + tabs.height

                ResourceTabContent {
                    id: body
                    y: single.fullHero + tabs.height
                    width: list.width
                    page: screen.page
                }
            }
        }
    }

    // Two panes, 5 to 7.
    Component {
        id: twoPaneLayout
        Row {
            objectName: "resourcesPanes"

            Rectangle {
                id: left
                width: parent.width * 5 / 12
                height: parent.height
                color: AppColors.paper

                CourseHero {
                    width: parent.width
                    height: Math.max(0, parent.height - texts.height - 24 * screen.s)
                    image: screen.course.image !== undefined ? screen.course.image : ""
                    background: screen.course.imageColor
                }
                VelmoraTopBar {
                    width: parent.width
                    centered: true
                    transparent: true
                    showBack: true
                    showProfile: true
                    foreground: screen.course.imageColor !== undefined ? ViewKit.foregroundOn(screen.course.imageColor) : undefined
                    onBack: screen.page.onBack()
                    onProfile: screen.page.onProfile()
                }
                Item {
                    id: texts
                    x: 24 * screen.s
                    y: parent.height - height - 24 * screen.s
                    width: parent.width - 48 * screen.s
                    height: textColumn.implicitHeight
                    Column {
                        id: textColumn
                        width: parent.width - ring.width - 16 * screen.s
                        spacing: 3 * screen.s
                        Text {
                            text: AppStrings.unit(screen.unit.index !== undefined ? screen.unit.index : 0)
                            textFormat: Text.PlainText
                            font: screen.labelStyle.font
                            color: screen.labelStyle.color
                        }
                        Text {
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
                            font: screen.subtitleStyle.font
                            color: screen.subtitleStyle.color
                        }
                        Text {
                            width: parent.width
                            topPadding: 6 * screen.s
                            text: screen.course.description !== undefined ? screen.course.description : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: screen.descriptionStyle.font
                            color: screen.descriptionStyle.color
                        }
                    }
                    ProgressRing {
                        id: ring
                        x: parent.width - width
                        percent: screen.course.progress !== undefined ? screen.course.progress : 0
                        size: 52.8
                        strokeWidth: 4
                    }
                }
            }

            Item {
                width: parent.width - left.width
                height: parent.height
                ResourceTabBar {
                    id: paneTabs
                    width: parent.width
                    selected: screen.page ? screen.page.tab : ResourcesPage.Notes
                    onSelect: tab => screen.page.onSelectTab(tab)
                }
                Flickable {
                    id: paneList
                    // After the tabs in the Tab order.
                    z: -1
                    anchors.fill: parent
                    anchors.topMargin: paneTabs.height
                    contentWidth: width
                    contentHeight: Math.max(paneBody.height + 80 * screen.s, height + 1)
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    FocusScroll.enabled: true
                    ResourceTabContent {
                        id: paneBody
                        width: paneList.width
                        page: screen.page
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
