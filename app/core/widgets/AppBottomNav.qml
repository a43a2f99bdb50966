pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The bar of the four tabs along the bottom of narrow windows.
Rectangle {
    id: bar
    objectName: "appBottomNav"
    property int index: 0
    signal tap(int index)

    readonly property var labels: [AppStrings.learn, AppStrings.forYou, AppStrings.support, AppStrings.cart]
    readonly property var icons: ["assets/svg/nav_learn.svg", "assets/svg/nav_for_you.svg",
        "assets/svg/nav_support.svg", "assets/svg/nav_cart.svg"]

    height: AppScale.s(59)
    color: AppColors.paper

    Row {
        id: row
        x: AppScale.s(16)
        width: bar.width - 2 * AppScale.s(16)
        height: bar.height
        spacing: Math.max(0, (row.width - 4 * AppScale.s(56)) / 3)

        Repeater {
            model: 4
            delegate: Item {
                id: item
                required property int index
                readonly property bool selected: item.index === bar.index
                readonly property color ink: selected ? AppColors.nautilus : AppColors.navInactive
                readonly property var label: AppText.sans(12, {"lh": 16, "color": item.ink})
                objectName: "bottomTab" + item.index
                width: AppScale.s(56)
                height: row.height

                activeFocusOnTab: true
                Keys.onReturnPressed: bar.tap(item.index)
                Keys.onEnterPressed: bar.tap(item.index)
                Keys.onSpacePressed: bar.tap(item.index)
                Accessible.role: Accessible.PageTab
                Accessible.name: bar.labels[item.index]
                Accessible.focusable: true
                Accessible.selected: item.selected
                Accessible.onPressAction: bar.tap(item.index)

                FocusRing {
                    inset: 2
                }

                Rectangle {
                    x: AppScale.s(3)
                    width: AppScale.s(50)
                    height: 2
                    color: AppColors.nautilus
                    visible: item.selected
                }

                PaletteSvg {
                    y: AppScale.s(8)
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: AppScale.s(24)
                    height: AppScale.s(21)
                    asset: bar.icons[item.index]
                    colorFilter: item.ink
                }

                Text {
                    y: AppScale.s(35)
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: bar.labels[item.index]
                    textFormat: Text.PlainText
                    font: item.label.font
                    color: item.ink
                    lineHeight: item.label.lineHeight
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: bar.tap(item.index)
                }
            }
        }
    }
}
