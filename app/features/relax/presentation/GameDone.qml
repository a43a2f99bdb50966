import QtQuick
import Velmora

// The end of an exercise: a check mark, the title and the body centred, and "Back to Velmora",
// which closes the exercise like the back button. Shown, it takes the focus onto that button: the
// control that ended the exercise has gone with the exercise.
Item {
    id: done
    property string title: ""
    property string body: ""

    signal back

    readonly property var bigStyle: AppText.display(28, {weight: 700, color: AppColors.blackPearl, lh: 36})
    readonly property var bodyStyle: AppText.sans(16, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7), lh: 24})

    objectName: "gameDone"
    anchors.fill: parent
    onVisibleChanged: if (done.visible) backButton.forceActiveFocus(Qt.OtherFocusReason)

    Item {
        anchors.top: parent.top
        anchors.bottom: backButton.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24 * AppScale.factor
        anchors.rightMargin: 24 * AppScale.factor

        Column {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96 * AppScale.factor
                height: width
                radius: width / 2
                color: AppColors.nautilus

                Text {
                    anchors.centerIn: parent
                    text: ViewKit.glyph(57452)
                    font.family: "Lucide"
                    font.pixelSize: Math.round(48 * AppScale.factor)
                    color: "white"
                }
            }
            Item { width: 1; height: 28 * AppScale.factor }
            Text {
                objectName: "doneTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: done.title
                textFormat: Text.PlainText
                font: done.bigStyle.font
                color: done.bigStyle.color
                lineHeight: done.bigStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
            Item { width: 1; height: 10 * AppScale.factor }
            Text {
                objectName: "doneBody"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: done.body
                textFormat: Text.PlainText
                font: done.bodyStyle.font
                color: done.bodyStyle.color
                lineHeight: done.bodyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }
    }

    ExerciseButton {
        id: backButton
        objectName: "backToVelmora"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24 * AppScale.factor
        label: AppStrings.backToVelmora
        activeFill: AppColors.blackPearl
        onPress: done.back()
    }
}
