pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Home
import Velmora.Packages

// The Learn tab. A stacked layout on narrow windows (and for the empty and failure states on every
// window): the hero under the top bar, the category tabs and the selected category's courses; a
// two-pane layout on wide ones: the hero pane beside the tabs and a grid of courses.
Rectangle {
    id: screen
    objectName: "homeScreen"
    property HomePage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : HomePage.Loading
    readonly property bool loading: screen.look === HomePage.Loading
    readonly property bool hasData: screen.look === HomePage.Data
    readonly property bool wide: screen.Adaptive.isWide && (screen.hasData || screen.loading)
    // How far the stacked layout's hero design is raised.
    readonly property real raise: 52 * screen.s
    readonly property var faintStyle: AppText.display(40, {weight: 400, lh: 80, ls: -2,
                                                           color: ViewKit.withAlpha(AppColors.blackPearl, 0.05)})

    color: AppColors.paper

    // Tells the page once its first frame is out.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (screen.page)
                screen.page.shown();
        }
    }

    // Stacked layout.
    Item {
        id: stacked
        objectName: "homeStacked"
        anchors.fill: parent
        visible: !screen.wide

        RefreshBar {
            objectName: "stackedRefresh"
            width: parent.width
            active: screen.hasData && screen.page.refreshing && !screen.wide
        }

        Repeater {
            model: [
                {text: AppStrings.homeFaintLineBecome, x: -10, y: 206},
                {text: AppStrings.homeFaintLineDharma, x: -60, y: 316},
                {text: AppStrings.homeFaintLineBecome, x: 120, y: 262},
                {text: AppStrings.homeFaintLineBecomeDot, x: -315, y: 262}
            ]
            // Background lettering placed where it is on purpose: the hero stands over it.
            delegate: Text {
                required property var modelData
                Decorative.layer: true
                visible: screen.hasData || screen.loading
                x: modelData.x
                y: modelData.y - screen.raise
                text: modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                font: screen.faintStyle.font
                color: screen.faintStyle.color
                lineHeight: screen.faintStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }

        // The hero with the promotions: the hero alone until promotions arrive, then a pager of
        // the hero and the promotion slides, the top bar drawn in each slide's ink.
        HeroPager {
            id: heroPager
            objectName: "heroPager"
            visible: screen.hasData || screen.loading
            shown: !screen.wide && heroPager.visible
            width: parent.width
            height: 397 * screen.s - screen.raise
            pagesTop: 131 * screen.s - screen.raise
            hero: HomeHero {
                objectName: "homeHero"
                width: heroPager.width
                loading: screen.loading
                onHelp: screen.page.onHelp()
            }
            topBar: HomeTopBar {
                objectName: "heroTopBar"
                width: heroPager.width
                page: screen.page
            }
        }

        HomeTopBar {
            objectName: "stateTopBar"
            width: parent.width
            visible: screen.look === HomePage.Empty || screen.look === HomePage.Failure
            page: screen.page
        }

        HomeStateFrame {
            objectName: "homeFailure"
            visible: screen.look === HomePage.Failure
            y: 71 * screen.s
            width: parent.width
            height: parent.height - y
            HomeFailureContent {
                message: screen.page ? screen.page.message : ""
                messageIsCode: screen.page ? screen.page.messageIsCode : false
                onRetry: screen.page.onRetry()
            }
        }
        HomeStateFrame {
            objectName: "homeEmpty"
            visible: screen.look === HomePage.Empty
            y: 71 * screen.s
            width: parent.width
            height: parent.height - y
            HomeEmptyContent {
                onSearch: screen.page.onSearch()
                onSuggest: screen.page.onSuggest()
                onHelp: screen.page.onHelp()
            }
        }

        CategoryTabs {
            objectName: "stackedTabs"
            visible: screen.hasData || screen.loading
            y: 397 * screen.s - screen.raise
            width: parent.width
            // Only the shown layout holds tabs and rows, so each name stands once on screen.
            categories: screen.page && !screen.wide ? screen.page.categories : []
            selected: screen.page ? screen.page.selected : ""
            onCategory: name => screen.page.onCategory(name)
        }
        Item {
            y: 446 * screen.s - screen.raise
            width: parent.width
            height: parent.height - y
            visible: screen.hasData || screen.loading

            CourseList {
                objectName: "stackedCourses"
                anchors.fill: parent
                visible: screen.hasData && !screen.wide
                columns: 1
                model: screen.page && !screen.wide ? screen.page.courses : null
                onCourse: id => screen.page.onCourse(id)
            }
            Item {
                x: 180 * screen.s
                y: (595.7 - 446) * screen.s
                width: 63.4 * screen.s
                height: 63.4 * screen.s
                ScallopLoader {
                    objectName: "stackedLoader"
                    anchors.centerIn: parent
                    visible: screen.loading && !screen.wide
                }
            }
        }
    }

    // Two-pane layout.
    Column {
        id: panes
        objectName: "homeWide"
        anchors.fill: parent
        visible: screen.wide

        RefreshBar {
            objectName: "wideRefresh"
            width: parent.width
            active: screen.hasData && screen.page.refreshing && screen.wide
        }
        PromotionsBar {
            width: parent.width
            shown: screen.wide
        }
        Row {
            width: parent.width
            height: panes.height - y

            HeroPane {
                objectName: "heroPane"
                width: screen.page ? screen.page.heroPaneWidth(screen.Window.width) : 380
                height: parent.height
                loading: screen.loading
                onHelp: screen.page.onHelp()
            }
            Rectangle {
                width: 1 * screen.s
                height: parent.height
                color: ViewKit.withAlpha(AppColors.blackPearl, 0.08)
            }
            Column {
                id: right
                objectName: "rightPane"
                width: panes.width - x
                height: parent.height

                CategoryTabs {
                    objectName: "wideTabs"
                    width: parent.width
                    categories: screen.page && screen.wide ? screen.page.categories : []
                    selected: screen.page ? screen.page.selected : ""
                    onCategory: name => screen.page.onCategory(name)
                }
                Item {
                    width: parent.width
                    height: right.height - y

                    ScallopLoader {
                        objectName: "wideLoader"
                        anchors.centerIn: parent
                        visible: screen.loading && screen.wide
                    }
                    CourseList {
                        objectName: "wideCourses"
                        anchors.fill: parent
                        visible: screen.hasData && screen.wide
                        columns: screen.page ? screen.page.columnsFor(width) : 1
                        model: screen.page && screen.wide ? screen.page.courses : null
                        onCourse: id => screen.page.onCourse(id)
                    }
                }
            }
        }
    }
}
