import QtQuick

// The root view. It fills the window the program opened.
Item {
    id: root
    objectName: "velmoraApp"

    Rectangle {
        anchors.fill: parent
        color: "#F4F1EA"
    }

    Text {
        objectName: "wordmark"
        anchors.centerIn: parent
        text: "VELMORA."
        font.family: "Ambit"
        font.pixelSize: 22
        font.weight: Font.Bold
        color: "#0B0D12"
    }
}
