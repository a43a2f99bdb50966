import QtQuick
import Velmora

// An exercise's button: a pill that is also a keyboard stop (Tab, then Enter or Space) with a
// focus ring. While not `active` it shows the disabled fill and ignores presses.
PillButton {
    id: button
    property bool active: true
    property color activeFill: AppColors.blackPearl

    signal press

    // Always given its width by the screen; a width taken from the caption would feed back
    // into the caption's own width while the layout settles.
    implicitWidth: 0
    fill: button.active ? button.activeFill : ViewKit.withAlpha(AppColors.buttonDisabled, 0.5)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    onTap: button.trigger()

    function trigger() {
        if (button.active)
            button.press();
    }

}
