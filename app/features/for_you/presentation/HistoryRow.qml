import QtQuick
import Velmora
import Velmora.Search

// One row of the activity history: thumbnail, title, course and duration. Rows take no taps.
Item {
    id: row
    required property var modelData
    required property int index
    readonly property real s: AppScale.factor

    height: 60 * s

    Rectangle {
        x: 18
        width: 80 * row.s
        height: 60 * row.s
        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
        Image {
            anchors.fill: parent
            source: row.modelData.thumb
            fillMode: Image.PreserveAspectCrop
            visible: status === Image.Ready
        }
        CornerMask {
            anchors.fill: parent
            radius: 12 * row.s
            color: AppColors.paper
        }
    }
    FyGlyph {
        x: 103 * row.s + 8.28
        y: 12.22
        size: 13.44 * row.s
        code: 0xE13C
        opacity: 0.7
    }
    FyText {
        x: 103 * row.s + 27
        y: 4
        width: row.width - x - 60
        elide: Text.ElideRight
        text: row.modelData.title
        st: AppText.sans(14, {weight: 600, color: AppColors.blackPearl})
    }
    FyGlyph {
        x: 103 * row.s + 8
        y: 33
        size: 13.44 * row.s
        code: 0xE2B7
        opacity: 0.7
    }
    FyText {
        x: 103 * row.s + 27
        y: 31
        width: 169 * row.s
        elide: Text.ElideRight
        opacity: 0.7
        text: row.modelData.subtitle
        st: AppText.sans(12, {weight: 300, color: AppColors.blackPearl})
    }
    FyGlyph {
        x: row.width - 56
        y: 16
        size: 24 * row.s
        code: 0xE06F
    }
}
