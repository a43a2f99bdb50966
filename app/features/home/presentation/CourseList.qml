pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Home

// The selected category's courses: a list with one column, a grid of cards with more. Each tile
// emits `course` with its course's id.
Item {
    id: list
    property int columns: 1
    property HomeCourseModel model: null
    signal course(string id)

    readonly property real s: AppScale.factor
    readonly property real gap: 12 * s

    ListView {
        id: column
        objectName: "courseColumn"
        FocusScroll.enabled: true
        anchors.fill: parent
        visible: list.columns < 2
        topMargin: 5 * list.s
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: list.columns < 2 ? list.model : null

        delegate: CourseTile {
            id: row
            required property int index
            objectName: "courseTile_" + row.courseId
            width: column.width
            highlighted: row.index === 0
            onTap: list.course(row.courseId)
            onFocused: column.positionViewAtIndex(row.index, ListView.Contain)
        }
    }

    GridView {
        id: grid
        objectName: "courseGrid"
        FocusScroll.enabled: true
        anchors.fill: parent
        anchors.leftMargin: 16 * list.s
        anchors.topMargin: 16 * list.s
        anchors.rightMargin: 16 * list.s - list.gap
        bottomMargin: 24 * list.s
        visible: list.columns >= 2
        cellWidth: width / Math.max(1, list.columns)
        cellHeight: 84 * list.s + list.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: list.columns >= 2 ? list.model : null

        delegate: Rectangle {
            id: card
            required property string courseId
            required property string title
            required property string subtitle
            required property int ring
            required property int icon
            required property int index
            width: grid.cellWidth - list.gap
            height: 84 * list.s
            radius: 16 * list.s
            color: AppColors.paper
            border.width: 1
            border.color: ViewKit.withAlpha(AppColors.blackPearl, 0.1)
            clip: true

            CourseTile {
                objectName: "courseTile_" + card.courseId
                x: 1
                y: 1
                width: card.width - 2
                courseId: card.courseId
                title: card.title
                subtitle: card.subtitle
                ring: card.ring
                icon: card.icon
                highlighted: card.index === 0
                cornerRadius: card.radius
                onTap: list.course(card.courseId)
                onFocused: grid.positionViewAtIndex(card.index, GridView.Contain)
            }
        }
    }
}
