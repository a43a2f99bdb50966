pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Shows the router's page stack: the top page, and the page below it while a pushed page slides
// in. Each row of the router is one page.
Item {
    id: view
    required property AppRouter router

    // Whether the top page is still sliding in.
    property bool topEntering: false

    Repeater {
        model: view.router
        delegate: RouterSlot {
            id: slot
            coveredWhileEntering: view.topEntering
            Binding {
                target: view
                property: "topEntering"
                value: slot.entering
                when: slot.isTop
                restoreMode: Binding.RestoreNone
            }
        }
    }
}
