import QtQuick
import Velmora

// A band naming a section of important questions, with a chevron: down when open.
ResourceTapTarget {
    id: header
    property string text: ""
    property bool open: false

    readonly property real s: AppScale.factor
    readonly property var textStyle: AppText.sans(14, {weight: 600, color: AppColors.blackPearl})

    label: header.text
    height: 58 * header.s
    // The band spans the list and its neighbours touch it: the ring goes inside.
    ringInset: 3 * header.s

    Rectangle {
        anchors.fill: parent
        color: AppColors.sectionHeader
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)
    }
    Text {
        x: 24 * header.s
        anchors.verticalCenter: parent.verticalCenter
        text: header.text
        textFormat: Text.PlainText
        font: header.textStyle.font
        color: header.textStyle.color
    }
    Text {
        x: parent.width - width - 20 * header.s
        anchors.verticalCenter: parent.verticalCenter
        text: ViewKit.glyph(header.open ? 0xE06D : 0xE06F)
        font.family: "Lucide"
        font.pixelSize: Math.round(24 * header.s)
        color: AppColors.blackPearl
    }
}
