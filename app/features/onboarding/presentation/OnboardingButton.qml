import QtQuick
import Velmora
import Velmora.Onboarding

// The outlined pill of an onboarding slide; a tap anywhere on it, or Enter or Space while it has
// the keyboard focus, emits `tap`.
Rectangle {
    id: button
    required property string label
    property bool trailingIcon: false
    signal tap

    readonly property real k: AppScale.factor
    readonly property var labelStyle: AppText.sans(18.9, {weight: 700, color: AppColors.nautilus})

    activeFocusOnTab: true
    Keys.onReturnPressed: button.tap()
    Keys.onEnterPressed: button.tap()
    Keys.onSpacePressed: button.tap()
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.onPressAction: button.tap()

    FocusRing {
        controlRadius: button.radius
    }

    height: 61.4 * k
    radius: Math.min(200 * k, height / 2)
    color: AppColors.paper
    border.width: 1.573 * k
    border.color: AppColors.nautilus

    Row {
        anchors.centerIn: parent
        spacing: 10 * button.k
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            font: button.labelStyle.font
            color: button.labelStyle.color
        }
        Text {
            visible: button.trailingIcon
            anchors.verticalCenter: parent.verticalCenter
            text: ViewKit.glyph(57417)
            font.family: "Lucide"
            font.pixelSize: Math.round(20 * button.k)
            color: button.labelStyle.color
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
