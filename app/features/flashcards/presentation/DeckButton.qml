import QtQuick
import Velmora

// A pill button of the deck that the keyboard reaches too: a Tab stop, pressed with Enter or
// Space, named by its label, ringed while focused.
PillButton {
    id: button
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Keys.onReturnPressed: button.tap()
    Keys.onEnterPressed: button.tap()
    Keys.onSpacePressed: button.tap()
    FocusRing {
        radius: height / 2
    }
}
