import QtQuick
import Velmora

// A box of the edit-details form: its label, the content under it and an optional trailing icon.
// Outlined when editable, filled and with a lock when locked.
Rectangle {
    id: field
    required property string label
    property bool locked: false
    property int trailingGlyph: 0
    default property alias content: contentBox.data

    readonly property real s: AppScale.factor
    readonly property var labelStyle: AppText.sans(12, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    implicitHeight: 10 * s + labelText.height + 2 * s + contentBox.height + 12 * s
    radius: 16 * s
    color: field.locked ? AppColors.openBook : "transparent"
    border.width: field.locked ? 0 : 1.5
    border.color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.09)

    Text {
        id: labelText
        x: 16 * field.s
        y: 10 * field.s
        text: field.label
        textFormat: Text.PlainText
        font: field.labelStyle.font
        color: field.labelStyle.color
    }
    Item {
        id: contentBox
        x: 16 * field.s
        y: labelText.y + labelText.height + 2 * field.s
        width: field.width - x - 14 * field.s - (trailing.visible ? trailing.width + 8 * field.s : 0)
        height: childrenRect.height
    }
    Text {
        id: trailing
        visible: field.locked || field.trailingGlyph !== 0
        anchors.right: parent.right
        anchors.rightMargin: 14 * field.s
        anchors.verticalCenter: parent.verticalCenter
        text: ViewKit.glyph(field.locked ? 0xE10B : field.trailingGlyph)
        font.family: "Lucide"
        font.pixelSize: Math.round((field.locked ? 20 : 22) * field.s)
        color: field.locked ? ViewKit.withAlpha(AppColors.blackPearl, 0.6) : AppColors.blackPearl
    }
}
