import QtQuick
import Velmora

// "Remove from cart" with a delete icon, in the palette's red; its name carries what it removes.
CartAction {
    id: button
    // The title of what it removes.
    property string item: ""
    label: ViewKit.itemName(AppStrings.cartRemove, button.item)

    readonly property var st: AppText.sans(14, {weight: 500, color: AppColors.hauteCouture})

    implicitWidth: row.implicitWidth + 8 * AppScale.factor
    implicitHeight: 32 * AppScale.factor

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6 * AppScale.factor

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: ViewKit.glyph(0xE18E)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(16 * AppScale.factor))
            color: AppColors.hauteCouture
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: AppStrings.cartRemove
            textFormat: Text.PlainText
            font: button.st.font
            color: button.st.color
        }
    }
}
