import QtQuick
import Velmora

// A text the student reads: plain text, exposed to screen readers as static text, or as a heading
// where it heads a section (`heading`). Screens write their texts with it; a control's caption
// (the control carries the name) and a glyph of the icon font stay plain `Text`.
Text {
    id: label
    property bool heading: false

    textFormat: Text.PlainText
    Accessible.role: label.heading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: label.text
    Accessible.ignored: label.text === ""
}
