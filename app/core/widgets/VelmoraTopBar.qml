import QtQuick
import Velmora

// The bar at the top of most pages, with the wordmark. Each action shows only when its `show…`
// flag is set and emits its signal on a tap; the bar does no navigation of its own.
Item {
    id: bar
    property bool showBack: false
    property bool showSearch: false
    property bool showNotifications: false
    property bool showProfile: false
    property bool centered: false
    property bool transparent: false
    property bool shellTab: false
    property Component trailing: null
    property var foreground: undefined

    signal back
    signal search
    signal notifications
    signal profile

    readonly property color ink: foreground !== undefined ? foreground : AppColors.blackPearl
    // The bar's top padding, which screens under a transparent bar add to their own spacing.
    readonly property real gap: 7 * AppScale.factor
    readonly property real preferredHeight: (64 + 7) * AppScale.factor
    // On wide windows the side navigation offers a tab page's actions instead.
    readonly property bool hidden: shellTab && Adaptive.isWide

    visible: !hidden
    implicitHeight: hidden ? 0 : preferredHeight
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        color: bar.transparent ? "transparent" : AppColors.paper
    }

    Item {
        id: area
        anchors.fill: parent
        anchors.topMargin: bar.gap

        Text {
            objectName: "wordmark"
            readonly property var st: AppText.brand
            text: "VELMORA"
            textFormat: Text.PlainText
            font: st.font
            color: bar.ink
            lineHeight: st.lineHeight
            lineHeightMode: Text.ProportionalHeight
            anchors.verticalCenter: parent.verticalCenter
            x: bar.centered ? (parent.width - width) / 2 : 16 * AppScale.factor
        }

        // Centred layout: back and profile buttons.
        TopBarButton {
            objectName: "backButton"
            visible: bar.centered && bar.showBack
            x: 4 * AppScale.factor
            y: 8 * AppScale.factor
            glyph: 57454
            glyphSize: 24 * AppScale.factor
            label: AppStrings.back
            ink: bar.ink
            onTap: bar.back()
        }
        TopBarButton {
            objectName: "centeredProfileButton"
            visible: bar.centered && bar.showProfile
            x: parent.width - width - 4 * AppScale.factor
            y: 8 * AppScale.factor
            glyph: 58466
            glyphSize: 21 * AppScale.factor
            label: AppStrings.profile
            ink: bar.ink
            onTap: bar.profile()
        }

        // Left-aligned layout: up to three actions at fixed, unscaled offsets from their right
        // edges to the bar's.
        TopBarAction {
            objectName: "searchIcon"
            label: AppStrings.searchVelmora
            visible: !bar.centered && bar.showSearch
            height: area.height
            x: area.width - 103.6 - width
            glyph: 57681
            ink: bar.ink
            onTap: bar.search()
        }
        TopBarAction {
            objectName: "notificationsIcon"
            label: AppStrings.notifications
            visible: !bar.centered && bar.showNotifications
            height: area.height
            x: area.width - 59.4 - width
            glyph: 57892
            ink: bar.ink
            onTap: bar.notifications()
        }
        TopBarAction {
            objectName: "profileIcon"
            label: AppStrings.yourDetails
            visible: !bar.centered && bar.showProfile
            height: area.height
            x: area.width - 20.5 - width
            glyph: 58466
            ink: bar.ink
            onTap: bar.profile()
        }
    }

    Loader {
        active: bar.trailing !== null
        sourceComponent: bar.trailing
        z: 1
        anchors.verticalCenter: area.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 16 * AppScale.factor
    }
}
