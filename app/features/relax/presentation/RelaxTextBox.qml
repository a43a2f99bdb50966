import QtQuick
import Velmora

// A writing box of the reflection exercises: a rounded box in the surface colour holding a plain
// multi-line text field with a hint. `lines` caps its height (0: it takes the height it is given);
// a line is at least `lineHeight` (a text edit has no line height of its own). Tab and Shift+Tab
// leave the field instead of typing a tab.
Rectangle {
    id: box
    property string hint: ""
    property int lines: 0
    property real lineHeight: 24
    property real sidePadding: 16 * AppScale.factor
    property real endPadding: 16 * AppScale.factor
    property alias text: input.text

    signal edited(string text)

    readonly property var st: AppText.sans(16, {color: AppColors.blackPearl, lh: box.lineHeight})
    readonly property var hintStyle: AppText.sans(16, {color: ViewKit.lerp(AppColors.blackPearl, AppColors.paper, 0.55), lh: box.lineHeight})
    // Room inside the clip above the first line, where Devanagari's and Telugu's signs reach.
    readonly property real inkRoom: 4 * AppScale.factor

    color: AppColors.paper
    implicitHeight: box.lines > 0
                    ? Math.min(Math.max(input.contentHeight, box.lineHeight * AppScale.factor), box.lines * box.lineHeight * AppScale.factor) + 2 * box.endPadding
                    : 0

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.leftMargin: box.sidePadding
        anchors.rightMargin: box.sidePadding
        anchors.topMargin: box.endPadding - box.inkRoom
        anchors.bottomMargin: box.endPadding
        contentWidth: width
        contentHeight: input.contentHeight + box.inkRoom
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: input
            objectName: "input"
            width: scroller.width
            height: Math.max(scroller.height, input.contentHeight + box.inkRoom)
            topPadding: box.inkRoom
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font: box.st.font
            color: box.st.color
            selectByMouse: true
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: box.hint
            onTextChanged: box.edited(input.text)
            onCursorRectangleChanged: {
                if (cursorRectangle.y < scroller.contentY)
                    scroller.contentY = cursorRectangle.y;
                else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height;
            }
            Keys.onTabPressed: input.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: input.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

            Text {
                anchors.left: parent.left
                anchors.right: parent.right
                y: box.inkRoom
                visible: input.text.length === 0
                wrapMode: Text.Wrap
                text: box.hint
                textFormat: Text.PlainText
                font: box.hintStyle.font
                color: box.hintStyle.color
            }
        }
    }
}
