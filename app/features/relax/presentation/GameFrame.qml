import QtQuick
import Velmora

// The page of every exercise: a top bar (back button, the title centred, the seconds left when
// given) over the exercise's content, on the page background.
Rectangle {
    id: frame
    property string title: ""
    // The seconds left; none shown while negative.
    property int seconds: -1
    default property alias content: body.data

    signal back

    // The exercises' heading and body styles, their faint line colour and the disabled fill.
    readonly property var bigStyle: AppText.display(28, {weight: 700, color: AppColors.blackPearl, lh: 36})
    readonly property var bodyStyle: AppText.sans(16, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7), lh: 24})
    readonly property color faint: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
    readonly property color disabledFill: ViewKit.withAlpha(AppColors.buttonDisabled, 0.5)

    color: AppColors.openBook

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64 * AppScale.factor

        TopBarButton {
            objectName: "backButton"
            anchors.verticalCenter: parent.verticalCenter
            glyph: 57416
            glyphSize: 24 * AppScale.factor
            label: AppStrings.back
            onTap: frame.back()
        }
        // Centred between two 48-wide slots, so it keeps its place with or without seconds.
        Text {
            readonly property var st: AppText.sans(18, {weight: 600, color: AppColors.blackPearl, lh: 24})
            objectName: "frameTitle"
            x: 48 * AppScale.factor
            width: parent.width - 96 * AppScale.factor
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: frame.title
            textFormat: Text.PlainText
            font: st.font
            color: st.color
            lineHeight: st.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            readonly property var st: AppText.sans(15, {weight: 600, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
            objectName: "secondsLeft"
            visible: frame.seconds >= 0
            anchors.right: parent.right
            width: 48 * AppScale.factor
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: frame.seconds + "s"
            textFormat: Text.PlainText
            font: st.font
            color: st.color
        }
    }

    Item {
        id: body
        objectName: "frameBody"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
