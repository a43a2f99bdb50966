import QtQuick
import Velmora
import Velmora.Search

// Delegates and the header read the screen's values through `screen`, which qmllint 6.4 flags
// as unqualified although the ids of the document are in scope there (and the pragma that would
// quiet it, ComponentBehavior: Bound, keeps Qt 6.4 from building these views' headers).
// qmllint disable unqualified

// The explore tab: a failure view, a spinner, or one scrolling list: the search row, the category
// tiles, the courses open for pre-registration, the programmes, and every course as a row. Only
// the rows in view exist, so a catalogue of any size opens as fast as a small one.
Rectangle {
    id: screen
    objectName: "exploreScreen"
    property ExplorePage page

    readonly property real s: AppScale.factor
    readonly property real pad: 20 * s
    readonly property bool wide: screen.Adaptive.isWide
    readonly property var panelTitleStyle: AppText.display(20, {weight: 600, color: AppColors.blackPearl})
    readonly property var panelTextStyle: AppText.sans(14, {color: AppColors.textBlack60, lh: 20})
    readonly property var emptyStyle: AppText.sans(15, {color: AppColors.textBlack60, lh: 22})

    color: AppColors.paper

    ErrorState {
        objectName: "exploreFailure"
        anchors.fill: parent
        visible: screen.page && screen.page.look === ExplorePage.Failure
        message: screen.page ? screen.page.message : ""
        onRetry: screen.page.onRetry()
    }

    Spinner {
        objectName: "exploreSpinner"
        anchors.centerIn: parent
        visible: screen.page && screen.page.look === ExplorePage.Loading
        size: 24
        color: "white"
    }

    ListView {
        id: list
        objectName: "exploreList"
        FocusScroll.enabled: true
        anchors.fill: parent
        visible: screen.page && screen.page.look === ExplorePage.Content
        model: screen.page ? screen.page.courses : null
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        header: sections

        // The header grows when the catalogue or the programmes arrive; a list that was at its
        // top stays there instead of showing the header's lower part.
        property bool atTop: true
        onContentYChanged: atTop = contentY <= originY + 1
        onOriginYChanged: if (atTop) contentY = originY
        footer: Item {
            width: list.width
            height: screen.pad
        }
        delegate: CourseRow {
            required property int index
            required property string courseId
            objectName: "exploreRow_" + courseId
            x: screen.pad
            width: list.width - 2 * screen.pad
            backdrop: screen.color
            onTap: screen.page.onOpenCourse(courseId)
            // Tab through the rows scrolls the list along with the focus.
            onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(index, ListView.Contain)
        }
    }

    Component {
        id: sections

        Column {
            id: top
            width: list.width
            topPadding: 16 * screen.s
            bottomPadding: 4 * screen.s
            spacing: 28 * screen.s

            readonly property var categories: screen.page ? screen.page.categories : []
            readonly property real inner: width - 2 * screen.pad

            // Back, and the search field that leads to the search page.
            Row {
                x: screen.pad
                width: top.inner
                spacing: 8 * screen.s

                Item {
                    id: back
                    objectName: "exploreBack"
                    width: 44 * screen.s
                    height: 52 * screen.s
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: AppStrings.goBack
                    Keys.onReturnPressed: screen.page.onBack()
                    Keys.onSpacePressed: screen.page.onBack()

                    Text {
                        anchors.centerIn: parent
                        text: ViewKit.glyph(57454)
                        font.family: "Lucide"
                        font.pixelSize: Math.round(24 * screen.s)
                        color: AppColors.blackPearl
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: screen.page.onBack()
                    }
                    FocusRing {
                        controlRadius: 12 * screen.s
                    }
                }
                SearchField {
                    objectName: "exploreSearchField"
                    width: top.inner - back.width - parent.spacing
                    tapMode: true
                    onTap: screen.page.onSearch()
                }
            }

            // The categories: flowing fixed tiles on a wide window, two columns on a narrow one.
            Item {
                x: screen.pad
                width: top.inner
                visible: top.categories.length > 0
                height: screen.wide ? flow.height : grid.height

                Flow {
                    id: flow
                    objectName: "tileFlow"
                    width: parent.width
                    visible: screen.wide
                    spacing: 12 * screen.s

                    Repeater {
                        model: screen.wide ? top.categories : []
                        delegate: ExploreTile {
                            required property string modelData
                            objectName: "tile_" + modelData
                            name: modelData
                            width: 172 * screen.s
                            height: 60 * screen.s
                            onTap: screen.page.onCategory(modelData)
                        }
                    }
                }
                Grid {
                    id: grid
                    objectName: "tileGrid"
                    width: parent.width
                    visible: !screen.wide
                    columns: 2
                    spacing: 12 * screen.s

                    readonly property real tileWidth: (width - spacing) / 2

                    Repeater {
                        model: screen.wide ? [] : top.categories
                        delegate: ExploreTile {
                            required property string modelData
                            objectName: "tile_" + modelData
                            name: modelData
                            width: grid.tileWidth
                            height: grid.tileWidth / 2.9
                            onTap: screen.page.onCategory(modelData)
                        }
                    }
                }
            }

            // Open for pre-registration.
            Column {
                x: screen.pad
                width: top.inner
                visible: screen.page && screen.page.preRegistration.count > 0
                spacing: 14 * screen.s

                ExploreHeading {
                    width: parent.width
                    text: AppStrings.openForPreRegistration
                }
                ListView {
                    id: openList
                    objectName: "preRegistrationList"
                    FocusScroll.enabled: true
                    width: parent.width
                    height: CatalogueViews.courseCardHeight
                    orientation: ListView.Horizontal
                    spacing: 14 * screen.s
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: screen.page ? screen.page.preRegistration : null
                    delegate: CourseCard {
                        required property int index
                        required property string courseId
                        objectName: "openCard_" + courseId
                        width: 168 * screen.s
                        backdrop: screen.color
                        onTap: screen.page.onOpenCourse(courseId)
                        onActiveFocusChanged: if (activeFocus) openList.positionViewAtIndex(index, ListView.Contain)
                    }
                }
            }

            // The programmes.
            Rectangle {
                x: screen.pad
                width: top.inner
                visible: screen.page && screen.page.branches.length > 0
                height: programs.implicitHeight + 2 * programs.y
                radius: 20 * screen.s
                color: AppColors.cardGray

                Column {
                    id: programs
                    x: 16 * screen.s
                    y: 18 * screen.s
                    width: parent.width - 2 * x
                    spacing: 10 * screen.s

                    Text {
                        width: parent.width
                        text: AppStrings.programs
                        textFormat: Text.PlainText
                        font: screen.panelTitleStyle.font
                        color: screen.panelTitleStyle.color
                        Accessible.role: Accessible.Heading
                    }
                    Text {
                        width: parent.width
                        text: AppStrings.theBranchesWeSupportOpenOne
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: screen.panelTextStyle.font
                        color: screen.panelTextStyle.color
                        lineHeight: screen.panelTextStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                    Repeater {
                        model: screen.page ? screen.page.branches : []
                        delegate: BranchBand {
                            required property var modelData
                            required property int index
                            objectName: "branch_" + index
                            width: programs.width
                            name: modelData.name
                            courseCount: modelData.courseCount
                            onTap: screen.page.onProgram(index)
                        }
                    }
                }
            }

            Text {
                objectName: "exploreEmpty"
                x: screen.pad
                width: top.inner
                visible: top.categories.length === 0
                text: AppStrings.coursesWillShowUpHereAs
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.emptyStyle.font
                color: screen.emptyStyle.color
                lineHeight: screen.emptyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }

            ExploreHeading {
                objectName: "allCoursesHeading"
                x: screen.pad
                width: top.inner
                visible: top.categories.length > 0
                text: AppStrings.allCourses
            }
        }
    }
}
