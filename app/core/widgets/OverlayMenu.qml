import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A menu that holds the keyboard as the other overlays do. Opened from the keyboard (its `opener`
// had the focus), the focus goes to the entry at `initialIndex` (the current choice of a menu of
// choices, else the first); the arrows and Tab move among the entries, Escape closes it, and no
// key reaches the page beneath. Closed, the focus goes back to `opener`. Its entries are
// `MenuEntry`s.
Menu {
    id: menu
    property Item opener: null
    property bool fromKeys: false
    property int initialIndex: 0

    onAboutToShow: {
        menu.fromKeys = menu.opener !== null && menu.opener.activeFocus;
        menu.currentIndex = menu.initialIndex;
    }
    onOpened: {
        const entry = menu.itemAt(Math.max(0, Math.min(menu.initialIndex, menu.count - 1)));
        if (menu.fromKeys && entry)
            entry.forceActiveFocus(Qt.TabFocusReason);
    }
    onClosed: ViewKit.focusBack(menu.opener)

    // The list holds the focus while no entry has it, so that every key passes it first.
    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height : false
        clip: true
        focus: true
        currentIndex: menu.currentIndex
        // A menu closes on Alt to hand the keys to a menu bar, which the app does not have: the
        // key that came with it (Alt+Left) would then reach the page beneath and take it back.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Alt)
                event.accepted = true;
        }

        ScrollIndicator.vertical: ScrollIndicator {}
    }
}
