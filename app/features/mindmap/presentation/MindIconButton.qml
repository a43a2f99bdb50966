import QtQuick
import Velmora

// A 22 × scale icon with 4 × scale of margin on each side, all of it tappable: the dialog's
// bookmark toggle and close control. A keyboard stop named by its label.
Item {
    id: button
    required property int glyph
    required property string label
    signal tap

    readonly property real s: AppScale.factor

    width: 30 * button.s
    height: 30 * button.s
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Keys.onReturnPressed: button.tap()
    Keys.onEnterPressed: button.tap()
    Keys.onSpacePressed: button.tap()

    Text {
        objectName: "glyph"
        anchors.centerIn: parent
        text: ViewKit.glyph(button.glyph)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(22 * button.s))
        color: AppColors.blackPearl
    }
    // On the button's own edge, around the glyph's margin: the dialog's scroller clips what is
    // outside it.
    FocusRing {
        radius: 6 * button.s
        inset: 0
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
