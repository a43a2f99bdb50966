import QtQuick
import Velmora

// A course's header art. Without a background colour it is the cover picture; with one, a block
// in that colour with the picture fitted below the top bar, anchored at its bottom centre.
// `ViewKit.foregroundOn` gives the ink for a top bar laid over it.
Item {
    id: hero
    property string image: ""
    property var background: undefined
    property real topInset: 0

    implicitHeight: 240

    HeroImage {
        anchors.fill: parent
        visible: hero.background === undefined
        source: hero.background === undefined ? hero.image : ""
    }

    Rectangle {
        anchors.fill: parent
        visible: hero.background !== undefined
        color: hero.background !== undefined ? hero.background : "transparent"

        Image {
            objectName: "art"
            x: 0
            y: hero.topInset + (64 + 7) * AppScale.factor
            width: parent.width
            height: Math.max(0, parent.height - y)
            source: hero.background !== undefined ? ViewKit.remoteUrl(hero.image) : ""
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignBottom
            horizontalAlignment: Image.AlignHCenter
            asynchronous: true
            visible: status === Image.Ready
        }
    }
}
