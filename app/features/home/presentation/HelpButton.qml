import QtQuick
import Velmora

// The hero's filled help pill, also a keyboard stop.
SmallPillButton {
    id: button
    filled: true
    icon: 57417
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label

}
