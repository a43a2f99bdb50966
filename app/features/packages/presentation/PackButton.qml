import QtQuick
import Velmora

// The filled buy button of the purchase screens: reacts only when enabled and not busy; while busy
// it shows a small ring in place of its label.
PackAction {
    id: button
    property bool busy: false
    readonly property real s: AppScale.factor
    readonly property color fill: button.enabled ? AppColors.nautilus : ViewKit.withAlpha(AppColors.blackPearl, 0.12)
    readonly property color ink: button.enabled ? AppColors.onFill(AppColors.nautilus)
                                                : ViewKit.withAlpha(AppColors.blackPearl, 0.45)
    readonly property var captionStyle: AppText.sans(15, {weight: 600, color: button.ink})

    implicitHeight: 48 * s
    implicitWidth: Math.max(120 * s, caption.implicitWidth + 40 * s)
    ringRadius: 24 * s
    onTap: {
        if (!button.busy)
            button.clicked();
    }
    signal clicked

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.fill
    }
    Text {
        id: caption
        objectName: "buttonLabel"
        anchors.centerIn: parent
        visible: !button.busy
        text: button.label
        textFormat: Text.PlainText
        font: button.captionStyle.font
        color: button.captionStyle.color
    }
    Spinner {
        anchors.centerIn: parent
        visible: button.busy
        size: 18
    }
}
