import QtQuick
import Velmora

// A page that is not built yet: it names its route.
Rectangle {
    id: screen
    property PlaceholderPage page
    color: "#F4F1EA"

    Text {
        anchors.centerIn: parent
        text: screen.page ? screen.page.text : ""
        textFormat: Text.PlainText
        font.pixelSize: 18
        color: "#0B0D12"
    }
}
