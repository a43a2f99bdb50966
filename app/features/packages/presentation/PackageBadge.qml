import QtQuick
import Velmora
import Velmora.Packages

// A small pill: an icon and a label, its colours by whether it is emphasised and whether its card
// is selected; the content shrinks when the pill is narrow.
Rectangle {
    id: badge
    required property string label
    required property int icon
    property bool emphasised: false
    property bool selected: false

    readonly property real s: AppScale.factor
    readonly property color fill: badge.emphasised ? (badge.selected ? PackageKit.pickedInk : AppColors.nautilus)
                                                   : (badge.selected ? Qt.rgba(1, 1, 1, 0.65)
                                                                     : ViewKit.withAlpha(AppColors.nautilus, 0.12))
    readonly property color ink: badge.emphasised ? AppColors.onFill(badge.fill)
                                                  : (badge.selected ? PackageKit.pickedInk : AppColors.nautilus)
    readonly property var labelStyle: AppText.sans(11.5, {weight: 700, color: badge.ink})

    implicitHeight: 24 * s
    implicitWidth: row.contentWidth + 16 * s
    radius: 12 * s
    color: badge.fill

    OneLine {
        id: row
        x: 8 * badge.s
        width: badge.width - 16 * badge.s
        height: badge.height

        Row {
            spacing: 4 * badge.s
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ViewKit.glyph(badge.icon)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(12 * badge.s))
                color: badge.ink
            }
            Text {
                objectName: "badgeLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: badge.label
                textFormat: Text.PlainText
                font: badge.labelStyle.font
                color: badge.labelStyle.color
            }
        }
    }
}
