import QtQuick
import Velmora
import Velmora.Auth

// An underline field whose text stays as typed but is drawn masked (all but the last 2
// characters as "*" once there are 3). The drawn text has the typed text's length, so the caret
// is drawn at the same position in it, where the student types.
Item {
    id: field
    required property string hint
    property bool enabled: true

    signal changed(string text)
    signal submitted

    readonly property var st: AppText.sans(17.6, {color: AppColors.blackPearl, lh: 22})

    implicitWidth: 200
    implicitHeight: 22 * AppScale.factor + 13 * AppScale.factor + 1

    // What the student sees.
    TextInput {
        id: shown
        objectName: "shown"
        width: parent.width
        height: 22 * AppScale.factor
        verticalAlignment: TextInput.AlignVCenter
        readOnly: true
        enabled: false
        clip: true
        font: field.st.font
        color: field.st.color
        text: MaskedTextController.masked(input.text)
    }

    // What the student types into: drawn invisibly, its caret drawn over the masked text.
    TextInput {
        id: input
        objectName: "input"
        width: parent.width
        height: 22 * AppScale.factor
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        // Inactive, it keeps the keyboard focus it has but takes no input.
        readOnly: !field.enabled
        font: field.st.font
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        selectByMouse: false
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: field.hint
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onTextEdited: field.changed(text)
        Keys.onReturnPressed: field.submitted()
        Keys.onEnterPressed: field.submitted()
        cursorDelegate: Item {}

        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            text: field.hint
            textFormat: Text.PlainText
            font: field.st.font
            color: field.st.color
            opacity: 0.6
            elide: Text.ElideRight
        }
    }

    Rectangle {
        objectName: "caret"
        x: shown.positionToRectangle(input.cursorPosition).x
        y: (22 * AppScale.factor - height) / 2
        width: Math.max(1, 1.5 * AppScale.factor)
        height: field.st.font.pixelSize * 1.2
        color: AppColors.blackPearl
        visible: input.activeFocus
    }

    // The rule thickens in the ink while the field has the keyboard focus.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: input.activeFocus ? 2 : 1
        color: input.activeFocus ? AppColors.blackPearl : AppColors.tabDivider
    }
}
