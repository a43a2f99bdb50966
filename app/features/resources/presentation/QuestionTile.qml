import QtQuick
import Velmora
import Velmora.Resources

// One important question: its topic over its title, a save button and a chevron (a lock when the
// question is locked); open, its answer and, when it has one, the diagram.
ResourceTapTarget {
    id: tile
    property var question: ({})
    property bool open: false
    property bool saved: false
    signal save

    readonly property real s: AppScale.factor
    readonly property bool locked: tile.question.locked === true
    readonly property color softInk: ViewKit.lerp(AppColors.blackPearl, Qt.rgba(1, 1, 1, 1), 0.25)
    readonly property var topicStyle: AppText.sans(12, {weight: 700, ls: 0.5, color: ViewKit.withAlpha(tile.softInk, 0.5)})
    readonly property var titleStyle: AppText.sans(17, {weight: 500, lh: 24, color: AppColors.blackPearl})
    readonly property var answerStyle: AppText.sans(15.5, {weight: 300, lh: 21, color: tile.softInk})

    label: tile.question.topic + " " + tile.question.title
    height: column.y + column.height + 16 * tile.s

    Column {
        id: column
        x: 24 * tile.s
        y: 12 * tile.s
        width: tile.width - x - 24 * tile.s
        Item {
            width: parent.width
            height: Math.max(texts.height, 64 * tile.s)
            Column {
                id: texts
                width: parent.width - strip.width - 8 * tile.s
                Text {
                    width: parent.width
                    height: 25 * tile.s
                    verticalAlignment: Text.AlignVCenter
                    text: tile.question.topic
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: tile.topicStyle.font
                    color: tile.topicStyle.color
                }
                RichContent {
                    objectName: "questionTitle"
                    width: parent.width
                    source: tile.question.title
                    rich: tile.question.titleRich === true
                    style: tile.titleStyle
                }
            }
            Row {
                id: strip
                x: parent.width - width
                height: 64 * tile.s
                spacing: 6 * tile.s
                ResourceTapTarget {
                    objectName: "questionSave"
                    visible: !tile.locked
                    width: 32 * tile.s
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    ringRadius: width / 2
                    label: ViewKit.itemName(AppStrings.bookmark, tile.question.title)
                    onTap: tile.save()
                    Text {
                        anchors.centerIn: parent
                        text: ViewKit.glyph(tile.saved ? 0xE51F : 0xE060)
                        font.family: "Lucide"
                        font.pixelSize: Math.round(22 * tile.s)
                        color: AppColors.blackPearl
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: ViewKit.glyph(tile.locked ? 0xE10B : tile.open ? 0xE06D : 0xE06F)
                    font.family: "Lucide"
                    font.pixelSize: Math.round((tile.locked ? 20 : 24) * tile.s)
                    color: AppColors.blackPearl
                }
            }
        }
        RichContent {
            objectName: "questionAnswer"
            visible: tile.open
            width: parent.width
            source: tile.open ? tile.question.answer : ""
            rich: tile.question.answerRich === true
            style: tile.answerStyle
        }
        Item {
            visible: tile.open && tile.question.hasDiagram === true
            width: parent.width
            height: visible ? diagram.height + 20 * tile.s : 0
            Image {
                id: diagram
                objectName: "questionDiagram"
                y: 20 * tile.s
                width: parent.width
                height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                source: parent.visible ? "qrc:/assets/images/chat_screenshot.png" : ""
                fillMode: Image.PreserveAspectFit
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.14)
    }
}
