import QtQuick
import Velmora

// The failure view: title, the failure's message and a "Try again" button that emits `retry`.
// It fills its space, keeps its content centred, and scrolls when the content is taller.
Flickable {
    id: view
    FocusScroll.enabled: true
    property string message: ""

    signal retry

    readonly property real pad: 32 * AppScale.factor
    readonly property var titleStyle: AppText.display(24, {weight: 600, color: AppColors.blackPearl, ls: -0.12, lh: 30})
    readonly property var messageStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6), ls: 0.14, lh: 20})

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * pad)
    boundsBehavior: Flickable.DragAndOvershootBounds
    clip: true

    Column {
        id: column
        x: view.pad
        width: view.width - 2 * view.pad
        y: (view.contentHeight - implicitHeight) / 2

        AppLabel {
            heading: true
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: AppStrings.somethingDoesnTFeelRight
            textFormat: Text.PlainText
            font: view.titleStyle.font
            color: view.titleStyle.color
            lineHeight: view.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: 12 * AppScale.factor }
        AppLabel {
            objectName: "message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.message
            textFormat: Text.PlainText
            font: view.messageStyle.font
            color: view.messageStyle.color
            lineHeight: view.messageStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: 22 * AppScale.factor }
        SmallPillButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            label: AppStrings.tryAgain
            icon: 57672
            filled: true
            onTap: view.retry()
        }
    }
}
