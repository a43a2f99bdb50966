import QtQuick
import Velmora

// The frame of the settings pages: a 64-high header with the back button and the centred title,
// the body in all the height left, and an optional bottom view below it.
Rectangle {
    id: frame
    required property string title
    property alias body: bodyBox.data
    property alias footer: bottomBox.data
    signal back

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})

    color: AppColors.paper

    Item {
        id: header
        width: parent.width
        height: 64 * frame.s
        AppLabel {
            objectName: "settingsTitle"
            heading: true
            anchors.centerIn: parent
            width: parent.width - 112 * frame.s
            horizontalAlignment: Text.AlignHCenter
            text: frame.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: frame.titleStyle.font
            color: frame.titleStyle.color
        }
        TopBarButton {
            objectName: "settingsBack"
            x: 4 * frame.s
            anchors.verticalCenter: parent.verticalCenter
            glyph: 0xE06E
            label: AppStrings.back
            onTap: frame.back()
        }
    }
    Item {
        id: bodyBox
        anchors.top: header.bottom
        anchors.bottom: bottomBox.top
        width: parent.width
    }
    Item {
        id: bottomBox
        anchors.bottom: parent.bottom
        width: parent.width
        height: childrenRect.height
    }
}
