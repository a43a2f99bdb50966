pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Resources

// The pinned tab bar: five tabs of fixed widths (not scaled) in a row that scrolls sideways; the
// selected one in full ink over a rule. The tabs are one Tab stop, the selected tab; Left and Right
// select the neighbouring tab and take the focus to it.
Rectangle {
    id: bar
    objectName: "resourceTabs"
    property int selected: ResourcesPage.Notes
    signal select(int tab)

    readonly property real s: AppScale.factor
    readonly property var labelStyle: AppText.sans(14, {weight: 500})

    // The selected tab stays in view on a bar too narrow for all five.
    function show(tab) {
        const right = Math.max(0, tab.x + tab.width - strip.width);
        strip.contentX = Math.min(tab.x, Math.max(right, strip.contentX));
    }
    // Once the row has laid out the change.
    function showLater(tab) {
        // qmllint disable
        // (qmllint 6.4 takes Qt.callLater for a property that may not be a method)
        Qt.callLater(bar.show, tab);
        // qmllint enable
    }

    height: 48 * bar.s
    color: AppColors.paper

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppColors.tabDivider
    }

    function step(from: int, by: int) {
        const next = Math.max(0, Math.min(tabs.count - 1, from + by));
        if (next === from)
            return;
        const item = tabs.itemAt(next) as ResourceTapTarget;
        item.tap();
        item.forceActiveFocus(Qt.TabFocusReason);
    }

    Flickable {
        id: strip
        anchors.fill: parent
        FocusScroll.enabled: true
        FocusScroll.margin: 0
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            Repeater {
                id: tabs
                model: [
                    {"tab": ResourcesPage.Videos, "label": AppStrings.videos, "width": 100, "name": "tabVideos"},
                    {"tab": ResourcesPage.Notes, "label": AppStrings.notes, "width": 94, "name": "tabNotes"},
                    {"tab": ResourcesPage.Quiz, "label": AppStrings.quiz, "width": 80, "name": "tabQuiz"},
                    {"tab": ResourcesPage.ImportantQuestions, "label": AppStrings.importantQuestions2, "width": 165, "name": "tabImportantQuestions"},
                    {"tab": ResourcesPage.Cheatsheet, "label": AppStrings.cheatsheet, "width": 106, "name": "tabCheatsheet"}
                ]
                delegate: ResourceTapTarget {
                    id: tabItem
                    required property var modelData
                    required property int index
                    readonly property bool current: tabItem.modelData.tab === bar.selected
                    objectName: tabItem.modelData.name
                    width: tabItem.modelData.width
                    height: bar.height
                    label: tabItem.modelData.label
                    // The bar clips its scrolling row: the ring goes inside the tab.
                    ringInset: 2
                    activeFocusOnTab: tabItem.current || tabItem.activeFocus
                    Accessible.role: Accessible.PageTab
                    Accessible.selected: tabItem.current
                    Keys.onLeftPressed: bar.step(tabItem.index, -1)
                    Keys.onRightPressed: bar.step(tabItem.index, 1)
                    onTap: bar.select(tabItem.modelData.tab)
                    onCurrentChanged: if (tabItem.current) bar.showLater(tabItem)
                    onXChanged: if (tabItem.current) bar.showLater(tabItem)
                    Connections {
                        target: strip
                        function onWidthChanged() {
                            if (tabItem.current)
                                bar.showLater(tabItem);
                        }
                    }

                    Text {
                        anchors.centerIn: parent
                        text: tabItem.modelData.label
                        textFormat: Text.PlainText
                        font: bar.labelStyle.font
                        color: tabItem.current ? AppColors.blackPearl : ViewKit.lerp(AppColors.blackPearl, Qt.rgba(1, 1, 1, 1), 0.25)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 3 * bar.s
                        color: AppColors.blackPearl
                        visible: tabItem.current
                    }
                }
            }
        }
    }
}
