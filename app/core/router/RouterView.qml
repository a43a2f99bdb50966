import QtQuick
import Velmora

// Shows the router's page stack: the top page, and the page below it while a pushed page slides
// in. Each row of the router is one page.
Item {
    id: view
    required property AppRouter router

    Repeater {
        model: view.router
        delegate: RouterSlot {}
    }
}
