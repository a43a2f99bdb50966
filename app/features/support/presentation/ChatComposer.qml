import QtQuick
import Velmora
import Velmora.Support

// The composer: a text box of one to six lines (Return starts a new line) and one button, which
// sends while the text holds more than white space and attaches a picture otherwise.
Item {
    id: composer
    property ChatPage page
    readonly property real s: AppScale.factor
    readonly property bool canSend: composer.page ? composer.page.canSend : false
    readonly property var textStyle: AppText.sans(15, {lh: 21, color: AppColors.blackPearl})
    readonly property real lineHeight: 21 * s
    readonly property int length: composer.page ? composer.page.composerLength : 0
    readonly property int maxLength: composer.page ? composer.page.maxLength : 0
    readonly property string error: composer.page ? composer.page.sendError : ""
    readonly property var noteStyle: AppText.sans(12, {lh: 16, color: AppColors.onSurfaceVariant})
    readonly property var errorStyle: AppText.sans(12, {lh: 16, weight: 500, color: AppColors.hauteCouture})

    height: box.height + 24 * s + (notes.visible ? notes.height + 4 * s : 0)

    function sendOnControl(event: KeyEvent) {
        event.accepted = (event.modifiers & Qt.ControlModifier) !== 0;
        if (event.accepted && composer.canSend)
            action.tap();
    }

    Rectangle {
        id: box
        x: 16 * composer.s
        y: 12 * composer.s
        width: composer.width - x - action.width - 28 * composer.s
        height: scroller.height + 20 * composer.s
        radius: (composer.canSend ? 22 : 12) * composer.s
        color: AppColors.paper
        border.width: composer.canSend ? 1 : 2
        border.color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.2)

        Flickable {
            id: scroller
            x: 16 * composer.s
            y: 10 * composer.s
            width: box.width - 32 * composer.s
            height: Math.min(Math.max(input.contentHeight, composer.lineHeight), 6 * composer.lineHeight)
            contentWidth: width
            contentHeight: input.contentHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            TextEdit {
                id: input
                objectName: "chatComposer"
                width: scroller.width
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font: composer.textStyle.font
                color: composer.textStyle.color
                cursorDelegate: Rectangle {
                    width: 2
                    color: AppColors.cursorBlue
                }
                selectByMouse: true
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: AppStrings.whatSTheProblemYouAre
                // Tab (and Ctrl+Tab) leave the box for the button rather than typing; Ctrl+Enter
                // sends.
                Keys.onTabPressed: action.forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: input.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                Keys.onReturnPressed: event => composer.sendOnControl(event)
                Keys.onEnterPressed: event => composer.sendOnControl(event)
                text: composer.page ? composer.page.composerText : ""
                onTextChanged: if (composer.page && composer.page.composerText !== input.text) composer.page.composerText = input.text
                onCursorRectangleChanged: {
                    if (cursorRectangle.y < scroller.contentY)
                        scroller.contentY = cursorRectangle.y;
                    else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                        scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height;
                }
            }
            Text {
                width: scroller.width
                visible: input.length === 0
                text: AppStrings.whatSTheProblemYouAre
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: composer.textStyle.font
                color: ViewKit.lerp(AppColors.blackPearl, AppColors.paper, 0.55)
            }
        }
        FocusRing {
            target: box
            visible: input.activeFocus
            radius: box.radius
        }
    }

    // Under the box, clear of it: why the server refused the last send, and the counter.
    Item {
        id: notes
        objectName: "composerNotes"
        visible: composer.length > 0 || composer.error.length > 0
        x: box.x + 4 * composer.s
        y: box.y + box.height + 4 * composer.s
        width: box.width - 8 * composer.s
        height: Math.max(refusal.implicitHeight, counter.implicitHeight)
        Text {
            id: refusal
            objectName: "composerError"
            width: parent.width - counter.implicitWidth - 12 * composer.s
            visible: composer.error.length > 0
            text: composer.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: composer.errorStyle.font
            color: composer.errorStyle.color
            lineHeight: composer.errorStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            id: counter
            objectName: "composerCounter"
            anchors.right: parent.right
            text: composer.length + " / " + composer.maxLength
            textFormat: Text.PlainText
            font: composer.noteStyle.font
            color: composer.length > composer.maxLength ? composer.errorStyle.color : composer.noteStyle.color
        }
    }

    SupportTappable {
        id: action
        objectName: composer.canSend ? "chatSend" : "chatAttach"
        anchors.right: parent.right
        anchors.rightMargin: 12 * composer.s
        anchors.bottom: box.bottom
        width: 40 * composer.s
        height: 40 * composer.s
        radius: width / 2
        label: composer.canSend ? AppStrings.send : AppStrings.addAPicture
        onTap: {
            if (composer.canSend)
                composer.page.onSend(input.text);
            else
                composer.page.onAttach();
        }
        Image {
            anchors.centerIn: parent
            visible: composer.canSend
            width: 36 * composer.s
            height: 36 * composer.s
            sourceSize.width: 72
            sourceSize.height: 72
            source: "qrc:/assets/svg/send_message.svg"
        }
        Text {
            anchors.centerIn: parent
            visible: !composer.canSend
            text: ViewKit.glyph(0xE12D)
            font.family: "Lucide"
            font.pixelSize: 24 * composer.s
            color: AppColors.blackPearl
        }
    }
}
