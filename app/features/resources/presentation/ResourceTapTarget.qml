import QtQuick
import Velmora

// A tappable area that is also a keyboard stop: reached with Tab, pressed with Enter, Space or a
// screen reader's press, named by `label`, ringed while focused. Disabled (`enabled` false), it takes neither.
Item {
    id: target
    property string label: ""
    property real ringRadius: 0
    // Where the ring sits: outside the edge, or inside it where a clipping container holds the
    // target.
    property alias ringInset: ring.inset
    signal tap

    activeFocusOnTab: target.enabled
    Accessible.role: Accessible.Button
    Accessible.name: target.label
    Accessible.focusable: target.enabled
    Accessible.onPressAction: if (target.enabled) target.tap()
    Keys.onReturnPressed: if (target.enabled) target.tap()
    Keys.onEnterPressed: if (target.enabled) target.tap()
    Keys.onSpacePressed: if (target.enabled) target.tap()

    FocusRing {
        id: ring
        // Over what the target itself draws.
        z: 1
        radius: target.ringRadius
    }
    MouseArea {
        anchors.fill: parent
        enabled: target.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: target.tap()
    }
}
