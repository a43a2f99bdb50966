import QtQuick
import Velmora

// A small pill button of the course sheets, reachable with Tab and pressed with Enter or Space.
// A muted button shows and does nothing.
SmallPillButton {
    id: button

    signal activated

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    onTap: if (!button.muted) button.activated()
}
