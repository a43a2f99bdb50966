import QtQuick
import Velmora

// The body of a bottom sheet. Its content is a layer over the whole sheet, so callers place
// their parts at fixed offsets. `height` is the design height (24 × scale is taken off it).
Item {
    id: sheet
    required property real designHeight
    property real bottomInset: 0
    property real topLeftRadius: 24
    property real topRightRadius: 24
    property real bottomRadius: 0
    default property alias content: layer.data

    width: parent ? parent.width : 0
    height: designHeight - 24 * AppScale.factor + bottomInset

    // Rounded top corners with square bottom ones: a rounded box with its lower corners covered.
    Rectangle {
        anchors.fill: parent
        radius: Math.max(sheet.topLeftRadius, sheet.topRightRadius)
        color: AppColors.paper
    }
    Rectangle {
        visible: sheet.topLeftRadius !== sheet.topRightRadius
        width: parent.width / 2
        height: Math.min(parent.height, Math.max(sheet.topLeftRadius, sheet.topRightRadius))
        x: sheet.topLeftRadius < sheet.topRightRadius ? 0 : parent.width / 2
        color: AppColors.paper
        radius: Math.min(sheet.topLeftRadius, sheet.topRightRadius)
    }
    Rectangle {
        width: parent.width
        height: parent.height / 2
        anchors.bottom: parent.bottom
        color: AppColors.paper
        radius: sheet.bottomRadius
    }

    Item {
        id: layer
        anchors.fill: parent
    }
}
