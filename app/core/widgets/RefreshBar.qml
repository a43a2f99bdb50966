import QtQuick
import Velmora

// A thin indeterminate progress line along the top of a page while shown data reloads. It never
// takes pointer input; switched off, it keeps its height and draws nothing.
Item {
    id: bar
    property bool active: false
    property var tint: undefined
    readonly property color color: tint !== undefined ? tint : AppColors.blackPearl

    implicitWidth: 200
    implicitHeight: 3 * AppScale.factor
    height: implicitHeight
    enabled: false
    clip: true

    Item {
        id: track
        anchors.fill: parent
        visible: bar.active
        opacity: 0

        Rectangle {
            id: runner
            height: parent.height
            width: parent.width * 0.4
            color: bar.color
            x: -width
        }

        NumberAnimation {
            target: runner
            property: "x"
            from: -runner.width
            to: track.width
            duration: 1200
            loops: Animation.Infinite
            running: bar.active && bar.visible
        }
    }

    states: State {
        name: "on"
        when: bar.active
        PropertyChanges { track.opacity: 1 }
    }
    transitions: Transition {
        to: "on"
        NumberAnimation { target: track; property: "opacity"; from: 0; duration: 200 }
    }
}
