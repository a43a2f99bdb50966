pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The bar of category tabs: a scrolling row of names, the selected one in ink with a line under
// it. Each tab emits `category` with its name; with no categories the bar is drawn empty. The
// tabs are one Tab stop, the selected tab (the first while none is); Left and Right choose the
// neighbouring tab and take the focus to it.
Rectangle {
    id: bar
    property list<string> categories: []
    property string selected: ""
    signal category(string name)

    readonly property real s: AppScale.factor
    readonly property int selectedIndex: categories.indexOf(selected)

    // The selected tab stays in view on a bar too narrow for all of them.
    function showSelected() {
        if (bar.selectedIndex >= 0)
            row.positionViewAtIndex(bar.selectedIndex, ListView.Contain);
    }
    // Once the row has laid out the change.
    function showSelectedLater() {
        // qmllint disable
        // (qmllint 6.4 takes Qt.callLater for a property that may not be a method)
        Qt.callLater(bar.showSelected);
        // qmllint enable
    }
    onSelectedIndexChanged: bar.showSelectedLater()
    onWidthChanged: bar.showSelectedLater()

    height: 49 * s
    color: AppColors.paper

    Rectangle {
        width: parent.width
        height: 0.5 * bar.s
        color: AppColors.textBlack50
    }
    Rectangle {
        y: parent.height - height
        width: parent.width
        height: 1
        color: AppColors.tabDivider
    }

    function step(from: int, by: int) {
        const next = Math.max(0, Math.min(bar.categories.length - 1, from + by));
        if (next === from)
            return;
        row.positionViewAtIndex(next, ListView.Contain);
        bar.category(bar.categories[next]);
        const item = row.itemAtIndex(next);
        if (item)
            item.forceActiveFocus(Qt.TabFocusReason);
    }

    ListView {
        id: row
        x: 24 * bar.s
        y: 0.5 * bar.s
        width: parent.width - x
        height: 48 * bar.s
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: bar.categories
        onCountChanged: bar.showSelectedLater()

        delegate: Item {
            id: tab
            required property string modelData
            required property int index
            readonly property bool current: tab.modelData === bar.selected
            readonly property var st: AppText.sans(14, {lh: 20, weight: tab.current ? 600 : 500,
                                                        color: tab.current ? AppColors.blackPearl
                                                                           : ViewKit.withAlpha(ViewKit.lerp(AppColors.blackPearl, "white", 0.25), 0.5)})
            objectName: "categoryTab_" + tab.modelData
            width: label.implicitWidth + 32 * bar.s
            height: row.height
            activeFocusOnTab: tab.current || tab.activeFocus || (tab.index === 0 && bar.categories.indexOf(bar.selected) < 0)
            Accessible.role: Accessible.PageTab
            Accessible.name: tab.modelData
            Accessible.selected: tab.current
            Keys.onLeftPressed: bar.step(tab.index, -1)
            Keys.onRightPressed: bar.step(tab.index, 1)
            Keys.onReturnPressed: bar.category(tab.modelData)
            Keys.onEnterPressed: bar.category(tab.modelData)
            Keys.onSpacePressed: bar.category(tab.modelData)
            onActiveFocusChanged: if (activeFocus) row.positionViewAtIndex(tab.index, ListView.Contain)

            Text {
                id: label
                objectName: "categoryLabel"
                anchors.centerIn: parent
                text: tab.modelData
                textFormat: Text.PlainText
                font: tab.st.font
                color: tab.st.color
            }
            Rectangle {
                objectName: "categoryLine"
                y: parent.height - height
                width: parent.width
                height: 3 * bar.s
                color: AppColors.blackPearl
                visible: tab.current
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.category(tab.modelData)
            }
            FocusRing {
                inset: 2 * bar.s
                radius: 6 * bar.s
            }
        }
    }
}
