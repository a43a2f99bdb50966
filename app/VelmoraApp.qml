import QtQuick
import Velmora

// The root view. It fills the window the program opened; the scale host keeps the UI scale in
// step with the window's width for everything inside it.
Item {
    id: root
    objectName: "velmoraApp"

    ScaleHost {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: AppTheme.current.pageBackground
        }

        Text {
            objectName: "wordmark"
            anchors.centerIn: parent
            text: AppStrings.velmora3
            font: AppText.brand.font
            color: AppText.brand.color
            lineHeight: AppText.brand.lineHeight
        }
    }
}
