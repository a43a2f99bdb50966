import QtQuick
import Velmora

// The compact pill that hugs its content. `muted` changes only the colour. A tap, or Enter or
// Space while it has the keyboard focus, emits `tap`.
Item {
    id: pill
    required property string label
    property int icon: 0
    property bool filled: false
    property bool compact: false
    property bool muted: false

    signal tap

    readonly property color background: muted ? AppColors.buttonMuted : (filled ? AppColors.nautilus : AppColors.paper)
    readonly property color ink: filled ? "white" : AppColors.blackPearl
    readonly property real padding: (compact ? 14.4 : 20) * AppScale.factor
    readonly property var captionStyle: compact ? AppText.sans(13.2, {color: ink, ls: 0.3, lh: 24})
                                                : AppText.display(14, {color: ink, weight: 500, ls: -0.14, lh: 30})

    implicitHeight: (compact ? 36 : 37) * AppScale.factor
    implicitWidth: row.implicitWidth + 2 * padding
    width: implicitWidth
    height: implicitHeight

    activeFocusOnTab: true
    Keys.onReturnPressed: pill.tap()
    Keys.onEnterPressed: pill.tap()
    Keys.onSpacePressed: pill.tap()
    Accessible.role: Accessible.Button
    Accessible.name: pill.label
    Accessible.focusable: true
    Accessible.onPressAction: pill.tap()

    FocusRing {
        controlRadius: Math.min((pill.compact ? 24 : 20) * AppScale.factor, pill.height / 2)
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: (pill.compact ? 24 : 20) * AppScale.factor
        color: pill.background
        border.color: AppColors.nautilus
        border.width: pill.filled && !pill.compact ? 0 : (pill.compact ? 1.2 : 1)
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: pill.icon > 0 ? (pill.compact ? 12 : 8) * AppScale.factor : 0

        Text {
            objectName: "caption"
            text: pill.label
            textFormat: Text.PlainText
            font: pill.captionStyle.font
            color: pill.captionStyle.color
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            visible: pill.icon > 0
            text: ViewKit.glyph(pill.icon)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round((pill.compact ? 17.4 : 18.1) * AppScale.factor))
            color: pill.ink
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: pill.tap()
    }
}
