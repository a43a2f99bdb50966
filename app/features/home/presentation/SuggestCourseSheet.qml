pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Home

// The suggest-a-course sheet's content: the subjects the server proposes to tick, a free text for
// one that is not listed, and Send; then the thanks and "Done". At most 85 % of the window high;
// the list gives way when space is short. Emits `close` on "Done".
Item {
    id: sheet
    objectName: "suggestSheet"
    property SuggestCourseSheetState sheetState
    signal close

    readonly property real s: AppScale.factor
    readonly property bool done: sheet.sheetState ? sheet.sheetState.done : false
    readonly property bool loading: sheet.sheetState ? sheet.sheetState.loading : true
    readonly property bool canSend: sheet.sheetState ? sheet.sheetState.canSend : false
    readonly property var titleStyle: AppText.display(22, {weight: 600, lh: 30, color: AppColors.blackPearl})
    readonly property var subtitleStyle: AppText.sans(14, {weight: 300, lh: 20, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    readonly property var headingStyle: AppText.sans(14, {weight: 600, lh: 20, color: AppColors.blackPearl})
    readonly property var errorStyle: AppText.sans(13, {weight: 600, color: AppColors.blackPearl})
    // Everything but the list: insets, texts, gaps and the button.
    readonly property real fixedHeight: 48 * s + title.implicitHeight + 6 * s + subtitle.implicitHeight + 16 * s
                                        + 16 * s + button.height
    readonly property real middleWanted: sheet.done ? 0 : (sheet.loading ? 72 * s : choices.implicitHeight)

    implicitHeight: Math.min(sheet.fixedHeight + sheet.middleWanted, 0.85 * sheet.Window.height)

    Column {
        x: 24 * sheet.s
        y: 24 * sheet.s
        width: sheet.width - 48 * sheet.s

        Text {
            id: title
            objectName: "suggestTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.done ? AppStrings.thankYou : AppStrings.whichCoursesDoYouWant
            textFormat: Text.PlainText
            font: sheet.titleStyle.font
            color: sheet.titleStyle.color
            lineHeight: sheet.titleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: 6 * sheet.s }
        Text {
            id: subtitle
            objectName: "suggestSubtitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.done ? AppStrings.weVeNotedItAndWill : AppStrings.tickTheSubjectsYouHaveThis
            textFormat: Text.PlainText
            font: sheet.subtitleStyle.font
            color: sheet.subtitleStyle.color
            lineHeight: sheet.subtitleStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Item { width: 1; height: 16 * sheet.s }

        Item {
            width: parent.width
            height: Math.max(0, sheet.height - sheet.fixedHeight)
            visible: !sheet.done

            Spinner {
                objectName: "suggestSpinner"
                anchors.centerIn: parent
                size: 24
                visible: sheet.loading
            }
            Flickable {
                id: scroller
                objectName: "suggestChoices"
                anchors.fill: parent
                visible: !sheet.loading
                contentWidth: width
                contentHeight: choices.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                FocusScroll.enabled: true
                // A tick rebuilds the rows.
                FocusKeeper.enabled: true

                Column {
                    id: choices
                    width: scroller.width

                    Repeater {
                        model: sheet.sheetState ? sheet.sheetState.rows : []
                        delegate: SubjectRow {
                            required property var modelData
                            required property int index
                            objectName: "subjectRow" + index
                            width: choices.width
                            name: modelData.name
                            ticked: modelData.ticked
                            locked: modelData.locked
                            label: modelData.label
                            onTap: sheet.sheetState.toggle(index)
                        }
                    }
                    Item { width: 1; height: 6 * sheet.s }
                    Text {
                        width: parent.width
                        text: AppStrings.somethingElse
                        textFormat: Text.PlainText
                        font: sheet.headingStyle.font
                        color: sheet.headingStyle.color
                        lineHeight: sheet.headingStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                    Item { width: 1; height: 8 * sheet.s }
                    SuggestTextBox {
                        objectName: "suggestTextBox"
                        width: parent.width
                        sheetState: sheet.sheetState
                    }
                    Text {
                        objectName: "suggestError"
                        visible: sheet.sheetState !== null && sheet.sheetState.error !== ""
                        width: parent.width
                        topPadding: 8 * sheet.s
                        wrapMode: Text.Wrap
                        text: sheet.sheetState ? sheet.sheetState.error : ""
                        textFormat: Text.PlainText
                        font: sheet.errorStyle.font
                        color: sheet.errorStyle.color
                    }
                }
            }
        }

        Item { width: 1; height: 16 * sheet.s }
        PillButton {
            id: button
            objectName: "suggestSend"
            width: parent.width
            label: sheet.done ? AppStrings.done : AppStrings.send
            busy: sheet.sheetState ? sheet.sheetState.sending : false
            fill: sheet.done ? AppColors.blackPearl
                             : (sheet.canSend ? AppColors.nautilus
                                              : ViewKit.withAlpha(ViewKit.lerp(AppColors.nautilus, "white", 0.6), 0.5))
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: button.label
            onTap: {
                if (sheet.done)
                    sheet.close();
                else
                    sheet.sheetState.onSend();
            }

        }
    }
}
