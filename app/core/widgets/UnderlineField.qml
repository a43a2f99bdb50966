import QtQuick
import Velmora

// A one-line text input without a box: the text, 13 (× scale) of space, and a rule below.
// The caller owns the text: read and set `text`; `changed` follows every edit.
Item {
    id: field
    required property string hint
    property alias text: input.text
    property bool enabled: true
    property bool obscure: false

    signal changed(string text)

    // Gives the input the keyboard focus, the caret at the end of the text.
    function takeFocus() {
        input.forceActiveFocus();
        input.cursorPosition = input.text.length;
    }

    readonly property var st: AppText.sans(17.6, {color: AppColors.blackPearl, lh: 22})

    implicitWidth: 200
    implicitHeight: 22 * AppScale.factor + 13 * AppScale.factor + 1

    // Under the input rather than in it: the input clips its line, which would cut the signs of
    // a Hindi or Telugu hint that reach above or below it. An elided hint needs no clip.
    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text.length === 0
        text: field.hint
        textFormat: Text.PlainText
        font: field.st.font
        color: field.st.color
        opacity: 0.6
        elide: Text.ElideRight
    }

    TextInput {
        id: input
        objectName: "input"
        width: parent.width
        height: 22 * AppScale.factor
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        // An inactive field keeps the keyboard focus it has, so the student's place survives a
        // sign-in that runs; it only takes no input.
        readOnly: !field.enabled
        font: field.st.font
        color: field.st.color
        selectByMouse: true
        activeFocusOnTab: true
        Accessible.name: field.hint
        echoMode: field.obscure ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: field.obscure ? (Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase) : Qt.ImhNone
        onTextEdited: field.changed(text)
    }

    // The rule thickens in the ink while the field has the keyboard focus.
    Rectangle {
        objectName: "rule"
        anchors.bottom: parent.bottom
        width: parent.width
        height: input.activeFocus ? 2 : 1
        color: input.activeFocus ? AppColors.blackPearl : AppColors.tabDivider
    }
}
