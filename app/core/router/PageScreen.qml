import QtQuick

// Loads a page's screen and hands it the page object.
Loader {
    id: loader
    property QtObject page
    property url screen

    anchors.fill: parent
    Component.onCompleted: loader.setSource(loader.screen, {"page": loader.page})
}
