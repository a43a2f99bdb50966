import QtQuick
import Velmora

// A location the app has no page for.
Rectangle {
    id: screen
    property NotFoundPage page
    color: "#F4F1EA"

    Text {
        objectName: "notFoundText"
        anchors.centerIn: parent
        text: screen.page ? screen.page.text : ""
        textFormat: Text.PlainText
        font.pixelSize: 18
        color: "#0B0D12"
    }
}
