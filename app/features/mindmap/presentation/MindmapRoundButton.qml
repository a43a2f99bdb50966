import QtQuick
import Velmora

// A round button over the mind-map canvas: a paper circle with a soft border and an icon. A tap,
// Enter or Space runs it; it is a keyboard stop named by its label.
Rectangle {
    id: button
    required property int glyph
    required property string label
    signal tap

    readonly property real s: AppScale.factor

    width: 44 * button.s
    height: 44 * button.s
    radius: width / 2
    color: AppColors.paper
    border.width: 1.5 * button.s
    border.color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.09)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Keys.onReturnPressed: button.tap()
    Keys.onEnterPressed: button.tap()
    Keys.onSpacePressed: button.tap()

    Text {
        anchors.centerIn: parent
        text: ViewKit.glyph(button.glyph)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(20 * button.s))
        color: AppColors.blackPearl
    }
    FocusRing {
        radius: width / 2
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
