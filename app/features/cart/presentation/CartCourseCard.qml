import QtQuick
import Velmora
import Velmora.Subject

// One course in the cart: its line with the price, the package chip for a "hustler" item, and
// the remove button.
Rectangle {
    id: card
    required property var course
    required property bool hustler

    signal remove

    readonly property real s: AppScale.factor
    readonly property real pad: 16 * s

    implicitHeight: column.implicitHeight + 2 * pad
    radius: 16 * s
    color: AppColors.paper

    Column {
        id: column
        x: card.pad
        y: card.pad
        width: card.width - 2 * card.pad
        spacing: 10 * card.s

        CourseLine {
            width: parent.width
            course: card.course
            showPrice: true
        }
        Item {
            width: parent.width
            height: Math.max(chip.visible ? chip.height : 0, removeButton.height)

            TierChip {
                id: chip
                objectName: "tierChip"
                visible: card.hustler
                anchors.verticalCenter: parent.verticalCenter
                label: AppStrings.packHustlerName
            }
            RemoveButton {
                id: removeButton
                objectName: "removeCourse"
                item: card.course.title !== undefined ? card.course.title : ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                onTap: card.remove()
            }
        }
    }
}
