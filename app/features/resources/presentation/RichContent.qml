import QtQuick
import Velmora.Resources

// A question's text or answer: Qt's rich text (no scripts) when it holds an HTML tag, with
// pictures fitted to the column, else plain text.
Text {
    id: content
    property ResourcesPage page
    property string source: ""
    property bool rich: false
    property var style

    text: content.rich && content.page ? content.page.richHtml(content.source, content.width) : content.source
    textFormat: content.rich ? Text.RichText : Text.PlainText
    wrapMode: Text.Wrap
    font: content.style.font
    color: content.style.color
    lineHeight: content.style.lineHeight
    lineHeightMode: Text.ProportionalHeight
}
