import QtQuick
import Velmora

// The modal sheets of the app's sheet host: a barrier of ink at 40 % that closes the sheet when
// tapped, and the sheet rising from the bottom, centred, on the paper colour with rounded top
// corners. The sheet is as tall as its content wants, up to the window's height.
Item {
    id: layer
    required property ModalSheetHost host

    readonly property real k: AppScale.factor
    readonly property real radius: layer.host.topRadius * layer.k
    readonly property bool shown: layer.host.open

    anchors.fill: parent
    visible: barrier.opacity > 0
    focus: layer.shown
    Keys.onEscapePressed: layer.host.close()

    function reload() {
        if (layer.host.open)
            content.setSource(layer.host.content, layer.host.properties);
    }

    Connections {
        target: layer.host
        function onSerialChanged() {
            layer.reload();
        }
    }

    Rectangle {
        id: barrier
        objectName: "modalBarrier"
        anchors.fill: parent
        color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)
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
        y: layer.shown ? layer.height - sheet.height : layer.height
        visible: layer.shown || sheet.y < layer.height
        clip: true
        Behavior on y {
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
        // Swallows taps on the sheet's own background so they do not reach the barrier.
        MouseArea {
            y: sheet.overhang
            width: parent.width
            height: parent.height - sheet.overhang
        }
        Loader {
            id: content
            anchors.fill: parent
            onLoaded: {
                // The content's own `close` signal, when it has one.
                const close = content.item["close"];
                if (close)
                    close.connect(layer.host.close);
            }
        }
    }

    Component.onCompleted: layer.reload()
}
