import QtQuick
import Velmora

// A ring with `percent` of a turn drawn from the top, clockwise; in its centre `center` or the
// percentage (unless `showPercent` is off).
Item {
    id: ring
    property int percent: 0
    property real size: 52.8
    property real strokeWidth: 4
    property var track: undefined
    property var arc: undefined
    property Component center: null
    property bool showPercent: true

    readonly property color trackColor: track !== undefined ? track : AppColors.cardGray
    readonly property color arcColor: arc !== undefined ? arc : AppColors.threeAmInShibuya
    readonly property var st: AppText.sans(14.7, {color: AppColors.blackPearl, ls: 0.105, lh: 21})

    width: size
    height: size

    RingArc {
        anchors.fill: parent
        percent: ring.percent
        strokeWidth: ring.strokeWidth
        track: ring.trackColor
        arc: ring.arcColor
    }
    Loader {
        anchors.centerIn: parent
        active: ring.center !== null
        sourceComponent: ring.center
    }
    AppLabel {
        objectName: "percentText"
        anchors.centerIn: parent
        visible: ring.center === null && ring.showPercent
        text: ring.percent + "%"
        textFormat: Text.PlainText
        font: ring.st.font
        color: ring.st.color
    }
}
