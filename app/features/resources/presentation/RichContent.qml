import QtQuick
import Velmora

// A question's text or answer: when it holds an HTML tag, the server's HTML shown safely as rich
// text (RichTextView: an allow-list of tags, web pictures only, fitted to the column), else plain
// text.
Item {
    id: content
    property string source: ""
    property bool rich: false
    property var style

    implicitHeight: content.rich ? richText.implicitHeight : plainText.implicitHeight

    Text {
        id: plainText
        visible: !content.rich
        width: content.width
        text: content.rich ? "" : content.source
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: content.style.font
        color: content.style.color
        lineHeight: content.style.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    RichTextView {
        id: richText
        visible: content.rich
        width: content.width
        height: richText.implicitHeight
        html: content.rich ? content.source : ""
        font: content.style.font
        color: content.style.color
        lineHeight: content.style.lineHeight
        Accessible.role: Accessible.StaticText
        Accessible.name: richText.plainText
    }
}
