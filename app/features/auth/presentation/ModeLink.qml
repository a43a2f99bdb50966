import QtQuick
import Velmora
import Velmora.Auth

// The underlined link that switches the sign-in panel's mode; inactive while a sign-in runs. A
// tap, or Enter or Space while it has the keyboard focus, emits `tap`.
Item {
    id: link
    required property string label
    property bool inactive: false
    signal tap

    readonly property var st: AppText.sans(15, {color: AppColors.blackPearl, lh: 20, weight: 500})

    width: parent ? parent.width : implicitWidth
    implicitWidth: caption.implicitWidth
    height: caption.implicitHeight + 8 * AppScale.factor
    function activate() {
        if (!link.inactive)
            link.tap();
    }

    activeFocusOnTab: true
    Keys.onReturnPressed: link.activate()
    Keys.onEnterPressed: link.activate()
    Keys.onSpacePressed: link.activate()
    Accessible.role: Accessible.Link
    Accessible.name: link.label
    Accessible.focusable: true
    Accessible.onPressAction: link.activate()

    // Around the words, not the whole width of the panel.
    Item {
        anchors.centerIn: parent
        width: caption.implicitWidth + 8 * AppScale.factor
        height: caption.implicitHeight + 4 * AppScale.factor
        FocusRing {
            visible: link.activeFocus
        }
    }

    Text {
        id: caption
        anchors.centerIn: parent
        text: link.label
        textFormat: Text.PlainText
        font.family: link.st.font.family
        font.pixelSize: link.st.font.pixelSize
        font.weight: link.st.font.weight
        font.underline: true
        color: link.st.color
    }
    MouseArea {
        anchors.fill: parent
        enabled: !link.inactive
        cursorShape: Qt.PointingHandCursor
        onClicked: link.activate()
    }
}
