import QtQuick
import Velmora
import Velmora.Home

// The suggest sheet's free text: one line at first, growing to three, then scrolling; at most
// 500 characters (the sheet state keeps no more, and the box shows what it kept).
Rectangle {
    id: box
    property SuggestCourseSheetState sheetState

    readonly property real s: AppScale.factor
    readonly property var textStyle: AppText.sans(15, {lh: 22, color: AppColors.blackPearl})
    readonly property real lineHeight: 22 * s

    height: scroller.height + 8 * s
    radius: 12 * s
    color: "transparent"
    border.width: 1.5 * s
    border.color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.09)

    Flickable {
        id: scroller
        x: 16 * box.s
        y: 4 * box.s
        width: box.width - 32 * box.s
        height: Math.min(Math.max(input.contentHeight, box.lineHeight), 3 * box.lineHeight)
        contentWidth: width
        contentHeight: input.contentHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: input
            objectName: "suggestInput"
            width: scroller.width
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font: box.textStyle.font
            color: box.textStyle.color
            selectByMouse: true
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: AppStrings.aSubjectThatIsnTListed
            Keys.onTabPressed: input.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: input.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            onTextChanged: if (box.sheetState) box.sheetState.text = input.text
            onCursorRectangleChanged: {
                if (cursorRectangle.y < scroller.contentY)
                    scroller.contentY = cursorRectangle.y;
                else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height;
            }
        }
        Text {
            objectName: "suggestHint"
            width: scroller.width
            visible: input.length === 0
            text: AppStrings.aSubjectThatIsnTListed
            textFormat: Text.PlainText
            font: box.textStyle.font
            color: ViewKit.lerp(AppColors.blackPearl, AppColors.paper, 0.55)
        }
    }

    // Input past the limit is refused: the box shows again what the state kept.
    Connections {
        target: box.sheetState
        function onChanged() {
            if (box.sheetState.text !== input.text)
                input.text = box.sheetState.text;
        }
    }
    FocusRing {
        target: box
        visible: input.activeFocus
        radius: box.radius
    }
}
