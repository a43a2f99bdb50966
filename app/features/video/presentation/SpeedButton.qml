pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import QtQuick.Controls.Basic
import Velmora
import Velmora.Video

// The speed button: the current speed ("1.0x") opening a menu of the speeds on the current one,
// which is marked. The menu is made when it first opens: most lessons are watched at one speed, and a
// menu with its six rows and Qt Quick Controls' popup machinery stays in memory after the player
// closes.
Item {
    id: button
    property VideoPlayerPage page

    readonly property real s: AppScale.factor
    readonly property var labelStyle: AppText.sans(14, {weight: 600, color: "white"})
    // The menu, once made.
    property OverlayMenu menu: null

    width: Math.max(48 * s, caption.implicitWidth + 16 * s)
    height: 48 * s
    activeFocusOnTab: true
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: AppStrings.playbackSpeed + ", " + button.page.speedText
    Keys.onReturnPressed: button.openMenu()
    Keys.onEnterPressed: button.openMenu()
    Keys.onSpacePressed: button.openMenu()

    function openMenu() {
        if (!button.menu)
            button.menu = speedMenu.createObject(button) as OverlayMenu;
        button.menu.open();
    }

    Text {
        id: caption
        objectName: "speedLabel"
        anchors.centerIn: parent
        text: button.page.speedText
        textFormat: Text.PlainText
        font: button.labelStyle.font
        color: button.labelStyle.color
    }
    FocusRing {
        inset: 2 * button.s
        radius: height / 2
        border.color: "white"
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.openMenu()
    }
    ToolTip.visible: !(button.menu?.visible ?? false) && (mouse.containsMouse || button.activeFocus)
    ToolTip.text: AppStrings.playbackSpeed

    Component {
        id: speedMenu
        OverlayMenu {
            id: menu
            objectName: "speedMenu"
            opener: button
            initialIndex: button.page.speedIndex
            y: -height
            x: button.width - width
            background: Rectangle {
                implicitWidth: 112 * button.s
                color: "white"
                radius: 4 * button.s
            }
            Instantiator {
                model: button.page.speeds
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
                delegate: MenuEntry {
                    id: entry
                    required property var modelData
                    objectName: "speed_" + entry.modelData.label
                    text: entry.modelData.label
                    ink: button.page.ground
                    selected: entry.modelData.value === button.page.speed
                    onTriggered: button.page.onSpeed(entry.modelData.value)
                }
            }
        }
    }
}
