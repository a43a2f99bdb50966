import QtQuick
import Velmora
import Velmora.Home

// The Learn tab's top bar: wordmark, search, notifications and profile, without a background. A
// promotions pager makes one per frame with the colour to draw it in over its slide (`tint`), or
// none over the hero.
VelmoraTopBar {
    id: bar
    property HomePage page
    property var tint: undefined

    transparent: true
    foreground: bar.tint
    showSearch: true
    showNotifications: true
    showProfile: true
    onSearch: bar.page.onSearch()
    onNotifications: bar.page.onNotifications()
    onProfile: bar.page.onProfile()
}
