import QtQuick
import Velmora

// What stands over a page a preview leaves out: an opaque box exactly on the page with a lock,
// the sessional the page is reserved for and a line about the full unit, centred in the part of
// the page in view. It takes every tap, so nothing on the page under it (a link) can be reached.
Rectangle {
    id: cover
    objectName: "pdfPageCover"
    required property bool dark
    required property bool secondSessional
    // The part of the page in view (the cover's own coordinates): the lock and the lines are
    // centred in it, so that neither the window's edge nor the page counter hides them.
    property real shownTop: 0
    property real shownBottom: cover.height
    readonly property real s: AppScale.factor
    readonly property color ink: cover.dark ? "#E6EAF2" : AppColors.blackPearl
    readonly property var titleStyle: AppText.sans(18, {weight: 600, color: cover.ink})
    readonly property var lineStyle: AppText.sans(14, {weight: 300, color: ViewKit.withAlpha(cover.ink, 0.7)})

    color: cover.dark ? "#0E1830" : AppColors.openBook

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: false
    }

    Column {
        id: message
        readonly property real shownMiddle: (Math.max(0, cover.shownTop) + Math.min(cover.height, cover.shownBottom)) / 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, Math.min(cover.height - message.height, message.shownMiddle - message.height / 2))
        width: parent.width - 32 * cover.s
        spacing: 8 * cover.s

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: ViewKit.glyph(0xE10B)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(36 * cover.s))
            color: cover.dark ? "#E6EAF2" : AppColors.nautilus
        }
        Text {
            objectName: "pdfCoverTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: cover.secondSessional ? AppStrings.reservedForSessional2Page : AppStrings.reservedForSessional1
            textFormat: Text.PlainText
            font: cover.titleStyle.font
            color: cover.titleStyle.color
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: AppStrings.theRestOfTheseNotesCome
            textFormat: Text.PlainText
            font: cover.lineStyle.font
            color: cover.lineStyle.color
        }
    }
}
