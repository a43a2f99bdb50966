pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Resources

// The unit quiz: the count, each question with its options (marked once answered) and its
// explanation, a spinner while the attempt is sent, the failure with a way to send it again, and
// the verdict.
Item {
    id: quiz
    objectName: "unitQuiz"
    property ResourcesPage page

    readonly property real s: AppScale.factor
    readonly property var questions: quiz.page ? quiz.page.quiz : []
    readonly property var result: quiz.page ? quiz.page.quizResult : undefined
    // "Take it again" pressed by the keyboard: the new attempt's first option takes the focus (the
    // button itself goes with the verdict).
    property bool restarting: false
    readonly property var emptyStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var headStyle: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})
    readonly property var countStyle: AppText.sans(14, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var questionStyle: AppText.sans(15, {weight: 500, color: AppColors.blackPearl})
    readonly property var explainStyle: AppText.sans(13, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var acedStyle: AppText.sans(14, {weight: 600, color: AppColors.blackPearl})
    readonly property var scoreStyle: AppText.display(32, {weight: 700, color: AppColors.blackPearl})
    readonly property var lineStyle: AppText.sans(14, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    implicitHeight: column.y + column.implicitHeight

    Column {
        id: column
        x: 48 * quiz.s
        y: (quiz.questions.length === 0 ? 32 : 28) * quiz.s
        width: quiz.width - 96 * quiz.s
        spacing: 0

        AppLabel {
            objectName: "quizEmpty"
            visible: quiz.questions.length === 0
            width: parent.width
            text: AppStrings.noQuizForThisUnitYet
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: quiz.emptyStyle.font
            color: quiz.emptyStyle.color
        }
        Item {
            visible: quiz.questions.length > 0
            width: parent.width
            height: Math.max(head.implicitHeight, count.implicitHeight) + 16 * quiz.s
            AppLabel {
                id: head
                objectName: "quizHeading"
                heading: true
                text: AppStrings.unitQuiz
                textFormat: Text.PlainText
                font: quiz.headStyle.font
                color: quiz.headStyle.color
            }
            AppLabel {
                id: count
                objectName: "quizCount"
                x: parent.width - width
                anchors.verticalCenter: head.verticalCenter
                text: quiz.page ? quiz.page.quizCount : ""
                textFormat: Text.PlainText
                font: quiz.countStyle.font
                color: quiz.countStyle.color
            }
        }
        Repeater {
            model: quiz.questions
            // A question and its options: a group of radio buttons named by the question.
            delegate: Column {
                id: item
                required property var modelData
                objectName: "quizQuestion_" + item.modelData.number
                width: column.width
                spacing: 8 * quiz.s
                bottomPadding: 24 * quiz.s
                Accessible.role: Accessible.Grouping
                Accessible.name: item.modelData.question
                AppLabel {
                    width: parent.width
                    text: item.modelData.number + ". " + item.modelData.question
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: quiz.questionStyle.font
                    color: quiz.questionStyle.color
                }
                Repeater {
                    model: item.modelData.options
                    delegate: QuizOption {
                        id: option
                        required property var modelData
                        required property int index
                        objectName: "quizOption_" + item.modelData.number + "_" + option.index
                        width: item.width
                        text: option.modelData.text
                        look: option.modelData.look
                        chosen: option.modelData.chosen
                        onTap: quiz.page.onAnswer(item.modelData.id, option.index)
                        Component.onCompleted: {
                            // Once the option is in place among the new rows.
                            if (quiz.restarting && option.objectName === "quizOption_1_0") {
                                quiz.restarting = false;
                                // qmllint disable
                                // (qmllint 6.4 takes Qt.callLater for a property that may not be a method)
                                Qt.callLater(() => option.forceActiveFocus(Qt.TabFocusReason));
                                // qmllint enable
                            }
                        }
                    }
                }
                AppLabel {
                    visible: item.modelData.answered && item.modelData.explanation !== ""
                    width: parent.width
                    text: item.modelData.explanation
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: quiz.explainStyle.font
                    color: quiz.explainStyle.color
                }
            }
        }
        Item {
            visible: quiz.page !== null && quiz.page.quizSubmitting
            width: parent.width
            height: visible ? 40 * quiz.s : 0
            Spinner {
                objectName: "quizSpinner"
                anchors.centerIn: parent
                size: 24
                color: "white"
            }
        }
        Column {
            objectName: "quizFailure"
            visible: quiz.page !== null && quiz.page.quizFailure !== ""
            width: parent.width
            spacing: 10 * quiz.s
            bottomPadding: 32 * quiz.s
            AppLabel {
                objectName: "quizFailureMessage"
                width: parent.width
                text: quiz.page ? quiz.page.quizFailure : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: quiz.lineStyle.font
                color: quiz.lineStyle.color
            }
            ResourceTapTarget {
                id: resubmit
                objectName: "quizResubmit"
                width: resubmitPill.width
                height: resubmitPill.height
                ringRadius: height / 2
                label: AppStrings.tryAgain
                onTap: quiz.page.onResubmitQuiz()
                SmallPillButton {
                    id: resubmitPill
                    label: AppStrings.tryAgain
                    filled: true
                    onTap: resubmit.tap()
                }
            }
        }
        Item {
            visible: quiz.result !== undefined && quiz.result !== null
            width: parent.width
            height: visible ? verdict.height + 32 * quiz.s : 0
            Rectangle {
                id: verdict
                objectName: "quizVerdict"
                width: parent.width
                height: verdictColumn.implicitHeight + 40 * quiz.s
                radius: 16 * quiz.s
                color: AppColors.openBook
                Column {
                    id: verdictColumn
                    x: 20 * quiz.s
                    y: 20 * quiz.s
                    width: parent.width - 40 * quiz.s
                    spacing: 4 * quiz.s
                    AppLabel {
                        objectName: "quizAced"
                        visible: quiz.result ? quiz.result.aced : false
                        text: AppStrings.quizAced
                        textFormat: Text.PlainText
                        font: quiz.acedStyle.font
                        color: quiz.acedStyle.color
                    }
                    AppLabel {
                        objectName: "quizScore"
                        text: quiz.result ? quiz.result.score : ""
                        textFormat: Text.PlainText
                        font: quiz.scoreStyle.font
                        color: quiz.scoreStyle.color
                    }
                    AppLabel {
                        objectName: "quizLine"
                        width: parent.width
                        text: quiz.result ? quiz.result.line : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: quiz.lineStyle.font
                        color: quiz.lineStyle.color
                    }
                    AppLabel {
                        objectName: "quizMudras"
                        visible: quiz.result ? quiz.result.mudras !== "" : false
                        text: quiz.result ? quiz.result.mudras : ""
                        textFormat: Text.PlainText
                        font: quiz.acedStyle.font
                        color: quiz.acedStyle.color
                    }
                    Item {
                        width: 1
                        height: 8 * quiz.s
                    }
                    ResourceTapTarget {
                        id: again
                        objectName: "quizAgain"
                        width: againPill.width
                        height: againPill.height
                        ringRadius: height / 2
                        label: againPill.label
                        onTap: {
                            quiz.restarting = again.activeFocus;
                            quiz.page.onRetryQuiz();
                        }
                        SmallPillButton {
                            id: againPill
                            label: quiz.result ? quiz.result.again : ""
                            filled: true
                            onTap: again.tap()
                        }
                    }
                }
            }
        }
    }
}
