import QtQuick
import Velmora

// A section title of the explore screen, in the display face.
AppLabel {
    readonly property var st: AppText.display(22, {weight: 600, color: AppColors.blackPearl})

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: st.font
    color: st.color
    lineHeight: st.lineHeight
    lineHeightMode: Text.ProportionalHeight
    heading: true
}
