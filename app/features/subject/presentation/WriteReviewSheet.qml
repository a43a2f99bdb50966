pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Velmora
import Velmora.Subject

// "WRITE A REVIEW": five stars, a comment of four to six lines, and "Post review", which is live
// once there are stars and words and nothing is on its way. It rides above an on-screen keyboard.
Item {
    id: sheet
    objectName: "writeReviewSheet"
    required property SubjectPage page
    required property WriteReviewForm form

    readonly property real s: AppScale.factor
    // Null-safe: the form goes when the sheet closes, a moment before its view.
    readonly property int rating: sheet.form ? sheet.form.rating : 0
    readonly property bool posting: sheet.form ? sheet.form.posting : false
    readonly property bool ready: sheet.form ? sheet.form.ready : false
    readonly property color ink: AppColors.blackPearl
    readonly property var headingStyle: AppText.display(24, {weight: 700, color: ink, ls: -0.6, lh: 30})
    readonly property var questionStyle: AppText.sans(16, {color: ViewKit.withAlpha(ink, 0.7)})
    readonly property var commentStyle: AppText.sans(15, {color: ink, lh: 21})
    readonly property real lineHeight: commentStyle.font.pixelSize * commentStyle.lineHeight
    // The linter of Qt 6.4 types Qt.inputMethod as a bare QObject, although the engine hands out
    // the input method with these properties.
    // qmllint disable
    readonly property real keyboard: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    // qmllint enable

    // The arrows move the choice to the neighbouring star and the focus with it.
    function rateFrom(index: int, step: int) {
        const next = Math.max(0, Math.min(4, index + step));
        if (sheet.form)
            sheet.form.rating = next + 1;
        starRepeater.itemAt(next).forceActiveFocus(Qt.TabFocusReason);
    }
    function postOnControl(event: KeyEvent) {
        event.accepted = (event.modifiers & Qt.ControlModifier) !== 0;
        if (event.accepted)
            postButton.tap();
    }

    implicitHeight: column.implicitHeight + 28 * s + 24 * s + sheet.keyboard

    Column {
        id: column
        x: 24 * sheet.s
        y: 28 * sheet.s
        width: sheet.width - 48 * sheet.s
        spacing: 12 * sheet.s

        Text {
            width: parent.width
            text: AppStrings.writeAReview
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: sheet.headingStyle.font
            color: sheet.headingStyle.color
            lineHeight: sheet.headingStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            width: parent.width
            text: AppStrings.howWasThisCourseForYou
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: sheet.questionStyle.font
            color: sheet.questionStyle.color
        }
        // One Tab stop, the chosen star (the first while none is), and the arrows choose, as in a
        // radio group.
        Row {
            objectName: "ratingStars"
            spacing: 8 * sheet.s
            Repeater {
                id: starRepeater
                model: 5
                delegate: Item {
                    id: star
                    required property int index
                    objectName: "ratingStar" + (index + 1)
                    width: 36 * sheet.s
                    height: 36 * sheet.s
                    activeFocusOnTab: star.activeFocus || star.index === Math.max(0, sheet.rating - 1)
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: String(index + 1)
                    Accessible.checked: star.index < sheet.rating
                    Keys.onReturnPressed: if (sheet.form) sheet.form.rating = star.index + 1
                    Keys.onEnterPressed: if (sheet.form) sheet.form.rating = star.index + 1
                    Keys.onSpacePressed: if (sheet.form) sheet.form.rating = star.index + 1
                    Keys.onLeftPressed: sheet.rateFrom(star.index, -1)
                    Keys.onRightPressed: sheet.rateFrom(star.index, 1)

                    ReviewStar {
                        anchors.fill: parent
                        filled: star.index < sheet.rating
                        color: filled ? AppColors.blackPearl : ViewKit.lerp(AppColors.nautilus, "white", 0.5)
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: if (sheet.form) sheet.form.rating = star.index + 1
                    }
                    // The stars stand close together: the ring keeps to the star's own square.
                    FocusRing {
                        inset: 0
                        controlRadius: star.width / 2
                    }
                }
            }
        }
        Rectangle {
            id: commentFrame
            width: parent.width
            // Four lines at least, six at most; longer text scrolls inside.
            height: Math.min(Math.max(comment.contentHeight, 4 * sheet.lineHeight), 6 * sheet.lineHeight)
                    + comment.topPadding + comment.bottomPadding
            radius: 12 * sheet.s
            color: "transparent"
            border.width: comment.activeFocus ? 2 : 1
            border.color: comment.activeFocus ? AppColors.threeAmInShibuya : AppColors.tabDivider

            Flickable {
                id: commentScroll
                anchors.fill: parent
                contentWidth: width
                contentHeight: comment.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                TextArea.flickable: TextArea {
                    id: comment
                    objectName: "reviewCommentField"
                    text: sheet.form ? sheet.form.comment : ""
                    placeholderText: AppStrings.shareYourExperience
                    placeholderTextColor: ViewKit.withAlpha(sheet.ink, 0.4)
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    font: sheet.commentStyle.font
                    color: sheet.commentStyle.color
                    selectionColor: AppColors.threeAmInShibuya
                    padding: 12 * sheet.s
                    background: null
                    activeFocusOnTab: true
                    Accessible.name: AppStrings.shareYourExperience
                    // Tab leaves the box rather than typing a tab; Ctrl+Enter posts.
                    Keys.onTabPressed: postButton.forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: comment.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    Keys.onReturnPressed: event => sheet.postOnControl(event)
                    Keys.onEnterPressed: event => sheet.postOnControl(event)
                    onTextChanged: if (sheet.form) sheet.form.comment = comment.text
                }
            }
        }
        Item {
            width: parent.width
            height: postButton.height

            SheetButton {
                id: postButton
                objectName: "postReviewButton"
                anchors.right: parent.right
                label: sheet.posting ? AppStrings.posting : AppStrings.postReview
                icon: 57417
                filled: true
                muted: !sheet.ready
                onActivated: if (sheet.form) sheet.form.post()
            }
        }
    }
}
