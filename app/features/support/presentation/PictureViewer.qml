import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora
import Velmora.Support

// A message's picture over the whole window on the ink colour: closed with the bar's button or
// Escape; zoomed up to five times with the wheel or a pinch, and panned by dragging.
Popup {
    id: viewer
    objectName: "pictureViewer"
    property ChatPage page
    readonly property real s: AppScale.factor

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onClosed: if (viewer.page) viewer.page.onCloseViewer()

    Connections {
        target: viewer.page
        function onViewingChanged() {
            if (viewer.page.viewing.length > 0)
                viewer.open();
            else
                viewer.close();
        }
    }

    background: Rectangle {
        color: AppColors.blackPearl
    }
    // The close button takes the focus as the picture opens, and gives it back once it closes.
    OverlayScope {
        anchors.fill: parent
        open: viewer.visible
        onCloseRequested: viewer.close()

        Rectangle {
            id: bar
            width: parent.width
            height: 56 * viewer.s
            color: AppColors.blackPearl
            z: 1
            TopBarButton {
                objectName: "pictureViewerClose"
                anchors.verticalCenter: parent.verticalCenter
                x: 4 * viewer.s
                glyph: 0xE1B2
                ink: AppColors.onFill(AppColors.blackPearl)
                label: AppStrings.close
                onTap: viewer.close()
            }
        }
        Item {
            id: stage
            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true

            Image {
                id: picture
                objectName: "pictureViewerImage"
                width: stage.width
                height: stage.height
                fillMode: Image.PreserveAspectFit
                source: viewer.page ? viewer.page.viewing : ""
                onSourceChanged: {
                    picture.scale = 1;
                    picture.x = 0;
                    picture.y = 0;
                }
            }
            PinchHandler {
                target: picture
                minimumScale: 1
                maximumScale: 5
            }
            DragHandler {
                target: picture
            }
            WheelHandler {
                onWheel: event => picture.scale = Math.max(1, Math.min(5, picture.scale * (event.angleDelta.y > 0 ? 1.25 : 0.8)))
            }
        }
    }
}
