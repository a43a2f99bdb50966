import QtQuick
import Velmora

// A 178 × 42 pill of the empty state: the label and an arrow, filled in nautilus or outlined in
// ink. A tap anywhere on it emits `tap`; it is a keyboard stop too.
Item {
    id: pill
    required property string label
    property bool filled: false
    signal tap

    readonly property real s: AppScale.factor
    readonly property color ink: pill.filled ? "white" : AppColors.blackPearl
    readonly property var st: AppText.display(14, {weight: 500, color: pill.ink})

    width: 178 * s
    height: 42 * s
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: pill.label
    Keys.onReturnPressed: pill.tap()
    Keys.onEnterPressed: pill.tap()
    Keys.onSpacePressed: pill.tap()

    Rectangle {
        objectName: "pillBackground"
        anchors.fill: parent
        radius: 40 * pill.s
        // White in the light palettes; the dark palette's ink would not read on white.
        color: pill.filled ? AppColors.nautilus : (AppColors.isDark ? AppColors.paper : "white")
        border.width: pill.filled ? 0 : 1
        border.color: AppColors.blackPearl
    }
    Row {
        anchors.centerIn: parent
        spacing: 8 * pill.s
        Text {
            objectName: "pillLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label
            textFormat: Text.PlainText
            font: pill.st.font
            color: pill.st.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: ViewKit.glyph(57417)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(18.1 * pill.s))
            color: pill.ink
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: pill.tap()
    }
    FocusRing {
        radius: height / 2
    }
}
