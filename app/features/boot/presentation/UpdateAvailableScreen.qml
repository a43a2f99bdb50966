import QtQuick
import Velmora
import Velmora.Boot

// The update gate's look over the splash art: a scrim and a sheet asking to update. With a
// progress label the button is busy and shows the label; a message appears under the button.
Item {
    id: gate
    property string progressLabel: ""
    property string message: ""
    signal update


    readonly property real k: AppScale.factor
    readonly property var titleStyle: AppText.sans(26, {weight: 600, color: AppColors.blackPearl})
    readonly property var textStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var messageStyle: AppText.sans(13, {color: AppColors.hauteCouture})

    Rectangle {
        anchors.fill: parent
        color: AppColors.scrimStrong
        // The scrim takes the taps meant for the splash art.
        MouseArea { anchors.fill: parent }
    }

    FigmaSheet {
        id: sheet
        objectName: "updateSheet"
        designHeight: 357 * gate.k
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Text {
            objectName: "updateTitle"
            x: 28 * gate.k
            y: 45 * gate.k
            width: 269 * gate.k
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            text: ViewKit.markup(AppStrings.aNewVersionOf)
                  + "<span style=\"font-weight:800; color:" + AppColors.nautilus + "\">VELMORA.</span> "
                  + ViewKit.markup(AppStrings.isAvailable)
            font: gate.titleStyle.font
            color: gate.titleStyle.color
        }
        Text {
            x: 28 * gate.k
            y: 132 * gate.k
            width: sheet.width - 56 * gate.k
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: AppStrings.weJustPushedAnExcitingUpdate
            font: gate.textStyle.font
            color: gate.textStyle.color
            lineHeight: gate.textStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        PillButton {
            objectName: "updateButton"
            x: 25 * gate.k
            y: 243 * gate.k
            width: sheet.width - 49 * gate.k
            label: gate.progressLabel !== "" ? gate.progressLabel : AppStrings.updateApp
            icon: 57417
            busy: gate.progressLabel !== ""
            onTap: if (!busy) gate.update()
        }
        Text {
            objectName: "updateMessage"
            visible: gate.message !== ""
            x: 28 * gate.k
            y: 304 * gate.k
            width: sheet.width - 56 * gate.k
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: gate.message
            font: gate.messageStyle.font
            color: gate.messageStyle.color
        }
    }
}
