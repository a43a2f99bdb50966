import QtQuick
import Velmora

// A plain text in one of the app's text styles.
Text {
    property var st: AppText.sans(14)
    textFormat: Text.PlainText
    font: st.font
    color: st.color
}
