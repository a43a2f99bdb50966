import QtQuick
import Velmora
import Velmora.Packages

// The look of a choice card: amber fill and a 2-wide amber border when selected, else no fill and
// a faint 1-wide border. `inset` keeps the content in place when the border thickens.
Rectangle {
    property bool selected: false
    readonly property real inset: (selected ? 9 : 10) * AppScale.factor

    radius: 14 * AppScale.factor
    color: selected ? PackageKit.picked : "transparent"
    border.width: (selected ? 2 : 1) * AppScale.factor
    border.color: selected ? PackageKit.picked : ViewKit.withAlpha(AppColors.blackPearl, 0.18)
}
