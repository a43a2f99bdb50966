pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Subject

// Five stars, the first `count` filled in ink, the rest outlined in a paler blue.
Row {
    id: stars
    required property int count
    property real size: 16

    spacing: 2 * AppScale.factor

    Repeater {
        model: 5
        delegate: ReviewStar {
            required property int index
            objectName: "star" + index
            width: stars.size * AppScale.factor
            height: width
            filled: index < stars.count
            color: filled ? AppColors.blackPearl : ViewKit.lerp(AppColors.nautilus, "white", 0.5)
        }
    }
}
