import QtQuick
import Velmora

// The modal sheets of the app's sheet host: a barrier of ink (at 40 % unless the sheet asks for
// another opacity) that closes the sheet when tapped, and the sheet rising from the bottom, centred, on the paper colour with rounded top
// corners. The sheet is as tall as its content wants, up to the window's height. A downward drag
// moves the sheet with the pointer: let go past half its height, or flung down, it closes as a
// tap on the barrier does; otherwise it springs back.
// While a sheet is up it holds the keyboard: the keyboard focus moves to the control its content
// names as `initialFocus`, else its first control (or the sheet itself), what the layer covers is
// disabled so no key, tap or Tab reaches it, and the focus goes back where it was once the sheet
// closes.
FocusScope {
    id: layer
    required property ModalSheetHost host
    // What the sheets cover: the routed pages.
    property Item covers: null

    readonly property real k: AppScale.factor
    readonly property real radius: layer.host.topRadius * layer.k
    readonly property bool shown: layer.host.open
    property Item focusBefore: null
    // How far the sheet is dragged down from its place, while it is dragged, and the drag's last
    // downward speed (pixels per second).
    property real pull: 0
    property bool pulling: false
    property real pullSpeed: 0

    anchors.fill: parent
    visible: layer.shown || barrier.opacity > 0
    Keys.onEscapePressed: layer.host.close()

    function reload() {
        if (layer.host.open)
            content.setSource(layer.host.content, layer.host.properties);
    }

    onShownChanged: {
        if (layer.shown)
            layer.hold();
        else
            layer.release();
    }

    function hold() {
        if (layer.covers && layer.covers.enabled) {
            layer.focusBefore = layer.Window.activeFocusItem;
            layer.covers.enabled = false;
        }
        // Once the sheet and its content are shown: hidden items are not in the focus chain.
        // qmllint disable
        // (qmllint 6.4 takes Qt.callLater for a property that may not be a method)
        Qt.callLater(layer.focusContent);
        // qmllint enable
    }

    function release() {
        if (!layer.covers || layer.covers.enabled)
            return;
        layer.covers.enabled = true;
        // Back to the opener, or, where it went with the sheet, to the page now shown.
        if (layer.focusBefore && layer.focusBefore.visible && layer.focusBefore.enabled)
            layer.focusBefore.forceActiveFocus();
        else
            ViewKit.focusShownPage(layer);
        layer.focusBefore = null;
    }

    // The control the sheet's content names as its `initialFocus` (a sheet of choices opens on
    // the current one), else its first control that takes the focus by Tab, else the sheet.
    function focusContent() {
        if (!layer.host.open)
            return;
        const root = content.item as Item;
        // qmllint disable
        // (the contents are of many types, and the property is optional)
        const named = root ? root["initialFocus"] as Item : null;
        // qmllint enable
        let first = named && named.visible ? named : (root ? root.nextItemInFocusChain(true) : null);
        let inside = false;
        for (let up = first; up && !inside; up = up.parent)
            inside = up === sheet;
        if (inside)
            first.forceActiveFocus();
        else
            keys.forceActiveFocus();
    }

    Connections {
        target: layer.host
        function onSerialChanged() {
            layer.reload();
        }
    }

    // Holds the keyboard focus on a sheet without controls.
    Item {
        id: keys
        objectName: "modalSheetKeys"
    }

    Rectangle {
        id: barrier
        objectName: "modalBarrier"
        anchors.fill: parent
        // The barrier stays dark in both palettes, at the opacity the sheet asked for.
        color: ViewKit.withAlpha(AppColors.scrim, layer.host.scrim)
        opacity: layer.shown ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: layer.shown
            onClicked: layer.host.close()
        }
    }

    Item {
        id: sheet
        objectName: "modalSheet"
        readonly property Item loaded: content.item as Item
        readonly property real wanted: sheet.loaded ? sheet.loaded.implicitHeight : 0
        // A sheet may reach above its body (a picture standing on its edge): the content's
        // `sheetOverhang` stays clear of the background, and taps there reach the barrier.
        readonly property var contentRoot: content.item
        readonly property real overhang: sheet.contentRoot && sheet.contentRoot.sheetOverhang !== undefined
                                         ? sheet.contentRoot.sheetOverhang : 0
        width: layer.host.maxWidth > 0 ? Math.min(layer.width, layer.host.maxWidth * layer.k) : layer.width
        height: Math.min(sheet.wanted, layer.height)
        x: (layer.width - sheet.width) / 2
        y: layer.shown ? layer.height - sheet.height + layer.pull : layer.height
        visible: layer.shown || sheet.y < layer.height
        clip: true
        Behavior on y {
            enabled: !layer.pulling
            NumberAnimation {
                duration: 250
                easing.type: Easing.OutCubic
            }
        }

        // Square bottom corners: the rounded rectangle reaches past the sheet's bottom edge.
        Rectangle {
            y: sheet.overhang
            width: parent.width
            height: parent.height - sheet.overhang + layer.radius
            radius: layer.radius
            color: AppColors.paper
        }
        // Swallows taps on the sheet's own background so they do not reach the barrier, and
        // drags the sheet from anywhere on its body (a list inside keeps its own drags).
        MouseArea {
            y: sheet.overhang
            width: parent.width
            height: parent.height - sheet.overhang

            DragHandler {
                id: pullDown
                objectName: "modalSheetDrag"
                target: null
                xAxis.enabled: false
                enabled: layer.shown
                onActiveChanged: {
                    if (pullDown.active) {
                        layer.pullSpeed = 0;
                        layer.pulling = true;
                    } else {
                        layer.letGo();
                    }
                }
                onTranslationChanged: {
                    if (!pullDown.active)
                        return;
                    layer.pull = Math.max(0, pullDown.translation.y);
                    layer.pullSpeed = pullDown.centroid.velocity.y;
                }
            }
        }
        Loader {
            id: content
            anchors.fill: parent
            onLoaded: {
                // The content's own `close` signal, when it has one.
                const close = content.item["close"];
                if (close)
                    close.connect(layer.host.close);
                if (layer.host.open)
                    layer.hold();
            }
        }
    }

    function letGo() {
        layer.pulling = false;
        if (layer.pullSpeed > 700 || layer.pull > sheet.height / 2)
            layer.host.close();
        layer.pull = 0;
    }

    Component.onCompleted: layer.reload()
}
