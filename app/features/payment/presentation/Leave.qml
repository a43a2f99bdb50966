import QtQuick

// An exit: while `leaving`, the content fades out (500 ms) and sinks by 0.9 of its height
// (600 ms). Only a change of the flag animates.
Item {
    id: leave
    property bool leaving: false
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: leave.width
        height: leave.height
        opacity: leave.leaving ? 0 : 1
        transform: Translate {
            y: leave.leaving ? 0.9 * leave.height : 0
            Behavior on y {
                NumberAnimation {
                    duration: 600
                    easing.type: Easing.InCubic
                }
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 500
                easing.type: Easing.InQuad
            }
        }
    }
}
