import QtQuick
import Velmora

// One icon of the icon font, `size` pixels high.
Text {
    property int code: 0
    property real size: 16
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    text: ViewKit.glyph(code)
    font.family: "Lucide"
    font.pixelSize: Math.round(size)
    color: AppColors.blackPearl
}
