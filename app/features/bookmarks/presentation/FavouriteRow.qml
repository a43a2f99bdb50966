import QtQuick
import QtQuick.Controls.Basic
import Velmora

// One bookmark on the favourites page: its kind's icon in a disc, the title (two lines at most)
// and where it is, and a remove button. A tap anywhere else on the card opens the place. The card
// and the remove button are each a keyboard stop.
Item {
    id: row
    property string title: ""
    property string subtitle: ""
    property int glyph: 0

    signal open
    signal remove
    // The card or its remove button took the keyboard focus.

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.sans(15, {weight: 600, lh: 20, color: AppColors.blackPearl})
    readonly property var subtitleStyle: AppText.sans(13, {weight: 300, lh: 18, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    implicitHeight: card.height + 10 * s

    Rectangle {
        id: card
        objectName: "favouriteCard"
        width: row.width
        height: Math.max(40 * row.s, texts.implicitHeight) + 24 * row.s
        radius: 16 * row.s
        color: AppColors.openBook

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: row.title
        Accessible.description: row.subtitle
        Keys.onReturnPressed: row.open()
        Keys.onEnterPressed: row.open()
        Keys.onSpacePressed: row.open()

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: row.open()
        }

        Rectangle {
            id: disc
            x: 14 * row.s
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * row.s
            height: width
            radius: width / 2
            color: AppColors.paper

            Text {
                anchors.centerIn: parent
                text: ViewKit.glyph(row.glyph)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(19 * row.s))
                color: AppColors.blackPearl
            }
        }

        Column {
            id: texts
            x: disc.x + disc.width + 12 * row.s
            width: removeButton.x - x
            anchors.verticalCenter: parent.verticalCenter

            Text {
                objectName: "favouriteTitle"
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: row.titleStyle.font
                color: row.titleStyle.color
                lineHeight: row.titleStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Text {
                objectName: "favouriteSubtitle"
                width: parent.width
                visible: row.subtitle !== ""
                text: row.subtitle
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: row.subtitleStyle.font
                color: row.subtitleStyle.color
                lineHeight: row.subtitleStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }

        Item {
            id: removeButton
            objectName: "favouriteRemove"
            width: 44 * row.s
            height: 44 * row.s
            anchors.right: parent.right
            anchors.rightMargin: 6 * row.s
            anchors.verticalCenter: parent.verticalCenter

            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: AppStrings.remove
            Keys.onReturnPressed: row.remove()
            Keys.onEnterPressed: row.remove()
            Keys.onSpacePressed: row.remove()

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: AppColors.pressedOverlay
                visible: removeMouse.pressed
            }
            Text {
                anchors.centerIn: parent
                text: ViewKit.glyph(0xE51F)
                font.family: "Lucide"
                font.pixelSize: Math.max(1, Math.round(22 * row.s))
                color: AppColors.blackPearl
            }
            FocusRing {
                radius: width / 2
                inset: 0
            }
            MouseArea {
                id: removeMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: row.remove()
            }

            ToolTip.visible: removeMouse.containsMouse || removeButton.activeFocus
            ToolTip.text: AppStrings.remove
        }

        FocusRing {
            radius: card.radius + 2 * row.s
        }
    }
}
