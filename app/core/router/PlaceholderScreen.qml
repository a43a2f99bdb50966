import QtQuick
import Velmora

// A page that is not built yet: it names its route.
Rectangle {
    id: screen
    property PlaceholderPage page
    color: "#F4F1EA"

    // Tells the page once its first frame is out.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (screen.page)
                screen.page.shown();
        }
    }

    Text {
        anchors.centerIn: parent
        text: screen.page ? screen.page.text : ""
        textFormat: Text.PlainText
        font.pixelSize: 18
        color: "#0B0D12"
    }
}
