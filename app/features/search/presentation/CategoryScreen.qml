import QtQuick
import Velmora
import Velmora.Search

// Delegates and the header read the screen's values through `screen`, which qmllint 6.4 flags
// as unqualified although the ids of the document are in scope there (and the pragma that would
// quiet it, ComponentBehavior: Bound, keeps Qt 6.4 from building these views' headers).
// qmllint disable unqualified

// A category's or a programme's courses: a coloured header with a curved lower edge (back, the
// kind of list in a pill, the title and the blurb) over a two-column grid of course cards, or a
// line saying there are none yet. It always scrolls.
Rectangle {
    id: screen
    objectName: "categoryScreen"
    property CategoryPage page

    readonly property real s: AppScale.factor
    readonly property real pad: 20 * s
    readonly property real gap: 14 * s
    readonly property var labelStyle: AppText.sans(12, {weight: 600, color: "white", ls: 0.3})
    readonly property var titleStyle: AppText.display(30, {weight: 700, color: "white"})
    readonly property var blurbStyle: AppText.sans(14, {weight: 300, color: "white", lh: 20})
    readonly property var emptyStyle: AppText.sans(15, {color: AppColors.textBlack60, lh: 22})

    color: AppColors.paper

    GridView {
        id: grid
        objectName: "categoryGrid"
        FocusScroll.enabled: true
        anchors.fill: parent
        // Always scrollable, even when everything fits.
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.VerticalFlick
        model: screen.page ? screen.page.courses : null
        reuseItems: true
        leftMargin: screen.pad
        rightMargin: screen.pad
        bottomMargin: screen.pad
        cellWidth: Math.floor((width - 2 * screen.pad) / 2)
        cellHeight: CatalogueViews.courseCardHeight + screen.gap
        header: bandComponent
        footer: emptyComponent

        // The header's height follows its wrapped texts; a grid at its top stays there when it
        // changes (a narrower window, a longer title).
        property bool atTop: true
        onContentYChanged: atTop = contentY <= originY + 1
        onOriginYChanged: if (atTop) contentY = originY
        delegate: Item {
            id: cell
            required property int index
            required property string courseId
            required property string title
            required property string code
            required property string tag
            required property string image
            width: grid.cellWidth
            height: grid.cellHeight

            CourseCard {
                objectName: "categoryCard_" + cell.courseId
                x: cell.index % 2 === 0 ? 0 : screen.gap / 2
                width: grid.cellWidth - screen.gap / 2
                title: cell.title
                code: cell.code
                tag: cell.tag
                image: cell.image
                backdrop: screen.color
                onTap: screen.page.onOpenCourse(cell.courseId)
                onActiveFocusChanged: if (activeFocus) grid.positionViewAtIndex(cell.index, GridView.Contain)
            }
        }
    }

    Component {
        id: bandComponent

        Item {
            width: grid.width - 2 * screen.pad
            height: band.height + screen.gap

            // The header band reaches across the whole page, past the grid's side margins.
            Item {
                id: band
                objectName: "categoryHeader"
                x: -screen.pad
                width: grid.width
                height: content.implicitHeight + 40 * screen.s

                CurvedBottom {
                    anchors.fill: parent
                    color: AppColors.forYouGradientTop
                }
                Column {
                    id: content
                    x: screen.pad
                    y: 12 * screen.s
                    width: parent.width - 2 * screen.pad
                    spacing: 10 * screen.s

                    Item {
                        id: back
                        objectName: "categoryBack"
                        width: 44 * screen.s
                        height: 44 * screen.s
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
                            color: "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: screen.page.onBack()
                        }
                        FocusRing {
                            controlRadius: back.width / 2
                        }
                    }
                    Rectangle {
                        objectName: "categoryLabel"
                        visible: screen.page && screen.page.label.length > 0
                        width: labelText.implicitWidth + 20 * screen.s
                        height: labelText.implicitHeight + 8 * screen.s
                        radius: height / 2
                        color: Qt.rgba(1, 1, 1, 0.18)

                        Text {
                            id: labelText
                            anchors.centerIn: parent
                            text: screen.page ? screen.page.label : ""
                            textFormat: Text.PlainText
                            font: screen.labelStyle.font
                            color: screen.labelStyle.color
                        }
                    }
                    Text {
                        objectName: "categoryTitle"
                        width: parent.width
                        text: screen.page ? screen.page.title : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: screen.titleStyle.font
                        color: screen.titleStyle.color
                        Accessible.role: Accessible.Heading
                    }
                    Text {
                        objectName: "categoryBlurb"
                        width: parent.width
                        text: screen.page ? screen.page.blurb : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: screen.blurbStyle.font
                        color: Qt.rgba(1, 1, 1, 0.85)
                        lineHeight: screen.blurbStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                }
            }
        }
    }

    Component {
        id: emptyComponent

        Item {
            width: grid.width - 2 * screen.pad
            height: empty.visible ? empty.implicitHeight + 24 * screen.s : 0

            Text {
                id: empty
                objectName: "categoryEmpty"
                width: parent.width
                visible: screen.page && screen.page.courses.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppStrings.noCoursesInThisCategoryYet
                textFormat: Text.PlainText
                font: screen.emptyStyle.font
                color: screen.emptyStyle.color
                lineHeight: screen.emptyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }
    }
}
