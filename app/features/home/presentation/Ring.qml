import QtQuick
import Velmora

// A course's progress ring: a faint full circle, the progress arc in the primary colour over it,
// and the course's icon in the middle.
Item {
    id: ring
    property int percent: 0
    property int icon: 0

    readonly property real s: AppScale.factor

    width: 42 * s
    height: 42 * s

    RingArc {
        anchors.fill: parent
        percent: ring.percent
        strokeWidth: 2.57 * ring.s
        track: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.05)
        arc: AppColors.threeAmInShibuya
    }
    Text {
        anchors.centerIn: parent
        text: ViewKit.glyph(ring.icon)
        font.family: "Lucide"
        font.pixelSize: Math.max(1, Math.round(18 * ring.s))
        color: ViewKit.lerp(AppColors.blackPearl, "white", 0.25)
    }
}
