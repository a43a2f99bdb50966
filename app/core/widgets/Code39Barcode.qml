import QtQuick
import Velmora

// A value as a Code 39 barcode with its caption under the bars: the caption spells the whole
// value, the bars encode its last six characters (dashes dropped).
Item {
    id: barcode
    property string value: ""
    readonly property real s: AppScale.factor
    readonly property var st: AppText.sans(19, {weight: 400, color: AppColors.blackPearl, ls: 0.4, lh: 22})

    implicitWidth: 300
    implicitHeight: 98.4
    height: 98.4

    Code39Bars {
        id: bars
        anchors.fill: parent
        value: barcode.value
        barChars: 6
        color: AppColors.blackPearl
        extension: 22 * barcode.s
    }
    Text {
        objectName: "caption"
        x: 8 * barcode.s
        width: parent.width - 16 * barcode.s
        height: 22 * barcode.s
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: bars.caption
        textFormat: Text.PlainText
        font: barcode.st.font
        color: barcode.st.color
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        maximumLineCount: 1
    }
}
