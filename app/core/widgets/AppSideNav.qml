pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The rail along the left edge of wide windows: the wordmark, the four tabs, and the search,
// notifications and profile actions at the bottom.
Rectangle {
    id: rail
    objectName: "appSideNav"
    property int index: -1
    signal tab(int index)
    signal search
    signal notifications
    signal profile

    readonly property var labels: [AppStrings.learn, AppStrings.forYou, AppStrings.support, AppStrings.cart]
    readonly property var icons: ["assets/svg/nav_learn.svg", "assets/svg/nav_for_you.svg",
        "assets/svg/nav_support.svg", "assets/svg/nav_cart.svg"]
    readonly property var wordmark: AppText.display(13, {"weight": 700, "ls": 0.4})

    width: 96
    color: AppColors.paper

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Qt.alpha(AppColors.blackPearl, 0.08)
    }

    Column {
        id: tabs
        y: AppScale.s(24)
        width: rail.width

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppStrings.velmora3
            textFormat: Text.PlainText
            font: rail.wordmark.font
            color: AppColors.blackPearl
        }

        Item {
            width: 1
            height: AppScale.s(32)
        }

        Repeater {
            model: 4
            delegate: Item {
                id: item
                required property int index
                readonly property bool selected: item.index === rail.index
                readonly property color ink: selected ? AppColors.nautilus : AppColors.navInactive
                readonly property var label: AppText.sans(12, {"lh": 16, "color": item.ink})
                objectName: "sideTab" + item.index
                width: rail.width
                height: AppScale.s(72)

                activeFocusOnTab: true
                Keys.onReturnPressed: rail.tab(item.index)
                Keys.onEnterPressed: rail.tab(item.index)
                Keys.onSpacePressed: rail.tab(item.index)
                Accessible.role: Accessible.PageTab
                Accessible.name: rail.labels[item.index]
                Accessible.focusable: true
                Accessible.selected: item.selected
                Accessible.onPressAction: rail.tab(item.index)

                FocusRing {
                    inset: 4
                }

                Rectangle {
                    width: AppScale.s(3)
                    height: parent.height
                    color: AppColors.nautilus
                    visible: item.selected
                }

                Column {
                    anchors.centerIn: parent
                    spacing: AppScale.s(6)

                    PaletteSvg {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: AppScale.s(24)
                        height: AppScale.s(21)
                        asset: rail.icons[item.index]
                        colorFilter: item.ink
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: rail.labels[item.index]
                        textFormat: Text.PlainText
                        font: item.label.font
                        color: item.ink
                        lineHeight: item.label.lineHeight
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: rail.tab(item.index)
                }
            }
        }
    }

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppScale.s(24)
        width: rail.width

        Repeater {
            model: [
                {"glyph": 57681, "tip": AppStrings.searchVelmora, "name": "sideSearch"},
                {"glyph": 57892, "tip": AppStrings.notifications, "name": "sideNotifications"},
                {"glyph": 58466, "tip": AppStrings.yourDetails, "name": "sideProfile"}
            ]
            delegate: Item {
                id: action
                required property var modelData
                required property int index
                objectName: action.modelData.name
                width: rail.width
                height: AppScale.s(56)

                function activate() {
                    if (action.index === 0)
                        rail.search();
                    else if (action.index === 1)
                        rail.notifications();
                    else
                        rail.profile();
                }

                activeFocusOnTab: true
                Keys.onReturnPressed: action.activate()
                Keys.onEnterPressed: action.activate()
                Keys.onSpacePressed: action.activate()
                Accessible.role: Accessible.Button
                Accessible.name: action.modelData.tip
                Accessible.focusable: true
                Accessible.onPressAction: action.activate()

                FocusRing {
                    inset: 4
                }

                Text {
                    anchors.centerIn: parent
                    text: String.fromCodePoint(action.modelData.glyph)
                    font.family: "Lucide"
                    font.pixelSize: Math.round(AppScale.s(21))
                    color: AppColors.navInactive
                }

                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: action.activate()
                }

                ToolTip.visible: hover.containsMouse || action.activeFocus
                ToolTip.text: action.modelData.tip
            }
        }
    }
}
