import QtQuick
import Velmora

// One enrolled course: its progress ring, title, code and category, and the arrow. The first
// course of the list is highlighted. The whole tile emits `tap`; it is a keyboard stop too.
Item {
    id: tile
    required property string courseId
    required property string title
    required property string subtitle
    required property int ring
    required property int icon
    property bool highlighted: false
    property real cornerRadius: 0
    signal tap
    // Took the keyboard focus: the list scrolls it into view.
    signal focused

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.display(15, {lh: 24, color: AppColors.blackPearl})
    readonly property var subtitleStyle: AppText.sans(12, {lh: 20, color: ViewKit.withAlpha(ViewKit.lerp(AppColors.blackPearl, "white", 0.25), 0.8)})

    height: 76.67 * s
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tile.title
    Keys.onReturnPressed: tile.tap()
    Keys.onEnterPressed: tile.tap()
    Keys.onSpacePressed: tile.tap()
    onActiveFocusChanged: if (activeFocus) tile.focused()

    Rectangle {
        objectName: "tileHighlight"
        anchors.fill: parent
        radius: tile.cornerRadius
        color: tile.highlighted ? AppColors.highlightRow : "transparent"
    }
    Rectangle {
        anchors.fill: parent
        radius: tile.cornerRadius
        color: AppColors.pressedOverlay
        visible: mouse.pressed
    }

    Ring {
        id: ringView
        objectName: "courseRing"
        x: 16 * tile.s
        y: 16 * tile.s
        percent: tile.ring
        icon: tile.icon
    }
    Column {
        x: ringView.x + ringView.width + 16 * tile.s
        y: 16 * tile.s
        width: arrow.x - 16 * tile.s - x

        Text {
            objectName: "tileTitle"
            width: parent.width
            text: tile.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: tile.titleStyle.font
            color: tile.titleStyle.color
            lineHeight: tile.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            objectName: "tileSubtitle"
            width: parent.width
            text: tile.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: tile.subtitleStyle.font
            color: tile.subtitleStyle.color
            lineHeight: tile.subtitleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
            transform: Translate { y: -2 * tile.s }
        }
    }
    Text {
        id: arrow
        x: tile.width - 16 * tile.s - width
        y: 16 * tile.s + 10 * tile.s
        text: ViewKit.glyph(57417)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(18.1 * tile.s))
        color: AppColors.blackPearl
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.tap()
    }
    FocusRing {
        inset: 2 * tile.s
        radius: Math.max(4 * tile.s, tile.cornerRadius - 2 * tile.s)
    }
}
