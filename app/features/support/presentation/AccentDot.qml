import QtQuick
import Velmora

// A filled circle in the accent colour; its diameter is fixed, not scaled.
Rectangle {
    property real diameter: 8
    width: diameter
    height: diameter
    radius: diameter / 2
    color: AppColors.mustardMusketeers
}
