import QtQuick
import Velmora
import Velmora.Boot

// The splash art: fixed colours in every palette, the logo art low in the window and the brand
// row near the top.
Rectangle {
    id: art
    readonly property real k: AppScale.factor
    readonly property var brandStyle: AppText.sans(36.96, {weight: 700, ls: 0.3696, lh: 39.6, color: "#2C2C2C"})

    color: "#E5E0D6"
    clip: true

    // The band along the bottom edge: a warm brown darkened by a half-transparent deeper one.
    Rectangle {
        x: -28 * art.k
        y: art.height + 41 * art.k - height
        width: art.width + 56 * art.k
        height: 218 * art.k
        color: "#834327"
        Rectangle {
            anchors.fill: parent
            color: "#5F2D17"
            opacity: 0.5
        }
    }

    // The logo art, turned a little, in a square whose bottom edge lies below the window.
    Item {
        width: 631.149
        height: 631.149
        x: (art.width - width) / 2
        y: art.height + 169 - height
        Image {
            objectName: "splashLogo"
            anchors.centerIn: parent
            width: 562 * art.k
            height: 562 * art.k
            source: ViewKit.shippedPicture("assets/images/splash_logo.png")
            fillMode: Image.PreserveAspectCrop
            rotation: 0.1321 * 180 / Math.PI
            smooth: true
        }
    }

    // The brand row, scaled down to fit narrow windows.
    Row {
        id: brand
        objectName: "brandRow"
        y: 142.16 * art.k
        x: (art.width - width) / 2
        spacing: 20 * art.k
        scale: Math.min(1, art.width / Math.max(1, width))
        transformOrigin: Item.Top

        Rectangle {
            width: 31.68 * art.k
            height: width
            radius: width * 0.28
            color: "#2C2C2C"
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.centerIn: parent
                text: "V"
                textFormat: Text.PlainText
                font.family: art.brandStyle.font.family
                font.weight: Font.Bold
                font.pixelSize: Math.round(parent.width * 0.62)
                color: "#E5E0D6"
            }
        }
        Text {
            objectName: "wordmark"
            text: "VELMORA."
            textFormat: Text.PlainText
            font: art.brandStyle.font
            color: art.brandStyle.color
        }
    }
}
