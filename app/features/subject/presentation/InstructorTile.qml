import QtQuick
import Velmora

// One instructor of the course: avatar, name and role at the top, the units they teach at the
// bottom.
Rectangle {
    id: tile
    required property var instructor

    readonly property real s: AppScale.factor
    readonly property var nameStyle: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})
    readonly property var roleStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var unitsStyle: AppText.sans(12, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)})

    width: 230 * s
    radius: 12 * s
    color: ViewKit.withAlpha(ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.05), 0.5)

    Column {
        x: 16 * tile.s
        y: 16 * tile.s
        width: tile.width - 32 * tile.s
        spacing: 2 * tile.s

        PersonAvatar {
            initials: tile.instructor.initials
            image: tile.instructor.image
            size: 44
            fontSize: 16
        }
        Item { width: 1; height: 10 * tile.s }
        Text {
            objectName: "instructorName"
            width: parent.width
            text: tile.instructor.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: tile.nameStyle.font
            color: tile.nameStyle.color
        }
        Text {
            width: parent.width
            text: tile.instructor.role
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: tile.roleStyle.font
            color: tile.roleStyle.color
        }
    }
    Text {
        x: 16 * tile.s
        width: tile.width - 32 * tile.s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * tile.s
        text: tile.instructor.units
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
        font: tile.unitsStyle.font
        color: tile.unitsStyle.color
    }
}
