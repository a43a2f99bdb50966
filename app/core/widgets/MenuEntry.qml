import QtQuick
import QtQuick.Controls.Basic
import Velmora

// An entry of an `OverlayMenu`: its text in `ink`, a faint fill under the pointer, the pressed
// fill while it is the menu's current choice (`selected`), and the kit's ring, inside its edge,
// while it has the keyboard focus. Focus and choice look different, so the arrows never seem to
// change the choice.
MenuItem {
    id: entry
    property bool selected: false
    property color ink: AppColors.blackPearl

    height: 48
    font: AppText.sans(14).font
    contentItem: Text {
        text: entry.text
        textFormat: Text.PlainText
        font: entry.font
        color: entry.ink
        verticalAlignment: Text.AlignVCenter
        leftPadding: 4 * AppScale.factor
    }
    background: Rectangle {
        color: entry.selected ? AppColors.pressedOverlay
                              : entry.hovered ? ViewKit.withAlpha(AppColors.mustardMusketeers, 0.08) : "transparent"
    }
    FocusRing {
        // The menu's list clips its entries.
        inset: 2
        z: 1
    }
}
