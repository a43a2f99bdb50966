import QtQuick
import Velmora

// The tab area around a page: the side navigation on wide windows, the bottom bar on the tab
// pages of narrow ones, and the page alone on narrow windows elsewhere.
Item {
    id: shell
    objectName: "appShell"
    required property string path
    required property AppRouter router
    default property alias content: page.data

    readonly property int tab: AppShellRules.tabIndex(shell.path)
    readonly property bool wide: shell.Adaptive.isWide
    readonly property bool bottomBar: !wide && tab >= 0
    readonly property real cap: AppShellRules.maxWidth(shell.path)

    Rectangle {
        anchors.fill: parent
        visible: shell.wide || shell.bottomBar
        color: AppColors.paper
    }

    AppSideNav {
        id: side
        visible: shell.wide
        height: shell.height
        index: shell.tab
        onTab: i => shell.router.go(AppShellRules.tabPath(i))
        onSearch: shell.router.pushLocation("/search")
        onNotifications: shell.router.pushLocation("/notifications")
        onProfile: shell.router.pushLocation("/profile")
    }

    Item {
        id: area
        x: shell.wide ? side.width : 0
        width: shell.width - x
        height: shell.height - (shell.bottomBar ? bottom.height : 0)

        Item {
            id: page
            width: shell.wide && shell.cap > 0 ? Math.min(area.width, shell.cap) : area.width
            height: area.height
            clip: true
        }
    }

    AppBottomNav {
        id: bottom
        visible: shell.bottomBar
        width: shell.width
        anchors.bottom: parent.bottom
        index: Math.max(0, Math.min(3, shell.tab))
        onTap: i => shell.router.go(AppShellRules.tabPath(i))
    }
}
