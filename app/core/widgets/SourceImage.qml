import QtQuick
import Velmora

// A square picture that covers its square: `source` is a server address (the address rule),
// `fallback` one of the app's own pictures. A missing or refused source shows `fallback` at once,
// a failed one after the failure; nothing shows while a network picture loads.
Item {
    id: picture
    property string source: ""
    property real size: 56
    required property string fallback

    readonly property bool failed: source.length === 0 || main.status === Image.Error
                                   || (main.status === Image.Null && source.length > 0)

    width: size
    height: size

    Image {
        id: main
        anchors.fill: parent
        source: picture.source.length > 0 ? ViewKit.remoteUrl(picture.source) : ""
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        visible: status === Image.Ready
    }
    Image {
        objectName: "fallback"
        anchors.fill: parent
        source: picture.failed ? ViewKit.assetUrl(picture.fallback) : ""
        fillMode: Image.PreserveAspectCrop
        clip: true
        visible: picture.failed
    }
}
