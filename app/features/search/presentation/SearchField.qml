import QtQuick
import Velmora

// The catalogue's search box, 52 high, rounded. In tap mode (`tapMode`) it shows the hint and the
// whole field emits `tap`; otherwise it is a one-line field that emits `changed` with the text
// after every change and, while not empty, offers a clear button. With `showBack` it is outlined
// and leads with a back button (`back`), else with an inert search icon.
Item {
    id: field
    property bool tapMode: false
    property bool showBack: false
    property bool autofocus: false
    readonly property string text: input.text
    readonly property string hint: AppStrings.searchVelmora

    signal tap
    signal back
    signal changed(string text)

    readonly property real h: 52 * AppScale.factor
    readonly property var hintStyle: AppText.sans(15, {color: AppColors.textBlack50})
    readonly property var inputStyle: AppText.sans(15, {color: AppColors.blackPearl})

    // Empties the text, as the clear button does.
    function clear() {
        input.clear();
    }

    implicitWidth: 320
    implicitHeight: h
    height: h

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: AppColors.chipGray
        border.width: field.showBack ? 1 : 0
        border.color: AppColors.tabDivider
    }

    // The whole field is one button in tap mode.
    Item {
        id: tapArea
        objectName: field.tapMode ? "searchTapArea" : ""
        anchors.fill: parent
        visible: field.tapMode
        activeFocusOnTab: field.tapMode
        Accessible.role: Accessible.Button
        Accessible.name: field.hint
        Keys.onReturnPressed: field.tap()
        Keys.onSpacePressed: field.tap()

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: field.tap()
        }
        FocusRing {
            controlRadius: field.h / 2
        }
    }

    Item {
        id: lead
        x: 6 * AppScale.factor
        width: 40 * AppScale.factor
        height: parent.height

        Text {
            anchors.centerIn: parent
            visible: !field.showBack
            text: ViewKit.glyph(57681)
            font.family: "Lucide"
            font.pixelSize: Math.round(20 * AppScale.factor)
            color: AppColors.textBlack60
        }
        Item {
            id: backButton
            objectName: field.showBack ? "searchBack" : ""
            anchors.centerIn: parent
            width: parent.width
            height: width
            visible: field.showBack
            activeFocusOnTab: field.showBack
            Accessible.role: Accessible.Button
            Accessible.name: AppStrings.goBack
            Keys.onReturnPressed: field.back()
            Keys.onSpacePressed: field.back()

            Text {
                anchors.centerIn: parent
                text: ViewKit.glyph(57454)
                font.family: "Lucide"
                font.pixelSize: Math.round(22 * AppScale.factor)
                color: AppColors.blackPearl
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: field.back()
            }
            FocusRing {
                controlRadius: backButton.width / 2
            }
        }
    }

    Text {
        anchors.left: lead.right
        anchors.leftMargin: 4 * AppScale.factor
        anchors.right: clearButton.left
        anchors.verticalCenter: parent.verticalCenter
        visible: field.tapMode || input.text.length === 0
        text: field.hint
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: field.hintStyle.font
        color: field.hintStyle.color
    }

    TextInput {
        id: input
        // Only the editable field answers to the name (the explore tab keeps a hidden one).
        objectName: field.tapMode ? "" : "searchInput"
        anchors.left: lead.right
        anchors.leftMargin: 4 * AppScale.factor
        anchors.right: clearButton.left
        anchors.rightMargin: 4 * AppScale.factor
        anchors.verticalCenter: parent.verticalCenter
        visible: !field.tapMode
        enabled: !field.tapMode
        activeFocusOnTab: !field.tapMode
        focus: field.autofocus && !field.tapMode
        clip: true
        font: field.inputStyle.font
        color: field.inputStyle.color
        selectByMouse: true
        inputMethodHints: Qt.ImhNoPredictiveText
        Accessible.role: Accessible.EditableText
        Accessible.name: field.hint
        onTextEdited: field.changed(input.text)
        Component.onCompleted: if (field.autofocus && !field.tapMode) input.forceActiveFocus()
    }
    // The caret alone is too thin to find: the field shows the ring while it takes the typing.
    FocusRing {
        visible: input.activeFocus
        controlRadius: field.h / 2
    }

    Item {
        id: clearButton
        objectName: field.tapMode ? "" : "searchClear"
        anchors.right: parent.right
        anchors.rightMargin: 10 * AppScale.factor
        anchors.verticalCenter: parent.verticalCenter
        width: shown ? 28 * AppScale.factor : 0
        height: 28 * AppScale.factor
        readonly property bool shown: !field.tapMode && input.text.length > 0
        visible: shown
        activeFocusOnTab: shown
        Accessible.role: Accessible.Button
        Accessible.name: AppStrings.clearSearch
        Keys.onReturnPressed: clearButton.activate()
        Keys.onSpacePressed: clearButton.activate()

        function activate() {
            input.clear();
            field.changed("");
            input.forceActiveFocus();
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: AppColors.tabDivider
        }
        Text {
            anchors.centerIn: parent
            text: ViewKit.glyph(57778)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(16 * AppScale.factor))
            color: AppColors.blackPearl
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: clearButton.activate()
        }
        FocusRing {
            controlRadius: clearButton.width / 2
        }
    }
}
