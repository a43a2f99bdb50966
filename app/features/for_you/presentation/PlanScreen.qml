pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.ForYou

// The weekly study plan: the top bar and heading, then a spinner, the failure view, or the plan:
// the strip of days, the selected day's exam banners and activities, what is left after the week
// (on the last day) and the list of exams.
Rectangle {
    id: screen
    objectName: "planScreen"
    property PlanPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : PlanPage.Loading

    color: AppColors.paper

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        onBack: screen.page.onBack()
    }
    FyText {
        id: heading
        anchors.top: bar.bottom
        x: 16 * screen.s
        text: AppStrings.yourStudyPlan
        st: AppText.sans(26, {weight: 600, color: AppColors.blackPearl})
    }

    Item {
        id: body
        anchors.top: heading.bottom
        anchors.topMargin: 12 * screen.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Spinner {
            objectName: "planSpinner"
            anchors.centerIn: parent
            size: 24
            visible: screen.look === PlanPage.Loading
        }
        ErrorState {
            objectName: "planError"
            anchors.fill: parent
            visible: screen.look === PlanPage.Failure
            message: screen.page ? screen.page.message : ""
            onRetry: screen.page.onRetry()
        }

        ListView {
            id: strip
            objectName: "dayStrip"
            FocusScroll.enabled: true
            // Left and Right move along the days.
            ArrowGroup.orientation: Qt.Horizontal
            visible: screen.look === PlanPage.Data && count > 0
            width: parent.width
            height: visible ? 74 * screen.s : 0
            orientation: ListView.Horizontal
            spacing: 10 * screen.s
            leftMargin: 16 * screen.s
            rightMargin: 16 * screen.s
            model: screen.page ? screen.page.days : []
            delegate: DayChip {
                shown: index === (screen.page ? screen.page.shownDay : -1)
                onTap: screen.page.onSelect(index)
            }
        }

        Flickable {
            id: list
            objectName: "planList"
            FocusScroll.enabled: true
            visible: screen.look === PlanPage.Data
            anchors.top: strip.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentHeight: column.height + 16 * screen.s + 32 * screen.s
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                x: 16 * screen.s
                y: 16 * screen.s
                width: list.width - 32 * screen.s
                spacing: 10 * screen.s

                Repeater {
                    model: screen.page ? screen.page.banners : []
                    delegate: Rectangle {
                        id: banner
                        required property string modelData
                        width: column.width
                        height: bannerRow.implicitHeight + 24 * screen.s
                        radius: 14 * screen.s
                        color: ViewKit.lerp(AppColors.mustardMusketeers, "white", 0.75)
                        // The fill stays light in every palette; the dark palette's ink is light too.
                        readonly property color ink: AppColors.isDark ? AppColors.onFill(banner.color) : AppColors.blackPearl
                        border.color: AppColors.mustardMusketeers
                        border.width: 1.5 * screen.s
                        Row {
                            id: bannerRow
                            x: 14 * screen.s
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10 * screen.s
                            FyGlyph {
                                anchors.verticalCenter: parent.verticalCenter
                                size: 20 * screen.s
                                code: 0xE2B7
                                color: banner.ink
                            }
                            FyText {
                                width: banner.width - 58 * screen.s
                                anchors.verticalCenter: parent.verticalCenter
                                wrapMode: Text.Wrap
                                text: banner.modelData
                                st: AppText.sans(14, {weight: 600, color: banner.ink})
                            }
                        }
                    }
                }

                FyText {
                    objectName: "planEmptyDay"
                    visible: text.length > 0
                    width: column.width
                    wrapMode: Text.Wrap
                    text: screen.page ? screen.page.emptyText : ""
                    st: AppText.sans(15, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
                }
                FyText {
                    objectName: "planDaySummary"
                    visible: text.length > 0
                    text: screen.page ? screen.page.summary : ""
                    st: AppText.sans(14, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
                }
                Repeater {
                    model: screen.page ? screen.page.tasks : []
                    delegate: TaskTile {
                        width: column.width
                        onTap: screen.page.onOpen(index)
                    }
                }
                FyText {
                    objectName: "planLater"
                    visible: text.length > 0
                    width: column.width
                    wrapMode: Text.Wrap
                    text: screen.page ? screen.page.laterText : ""
                    st: AppText.sans(14, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
                }
                FyText {
                    visible: screen.page !== null && screen.page.examLines.length > 0
                    topPadding: 8 * screen.s
                    text: AppStrings.exams
                    st: AppText.sans(16, {weight: 600, color: AppColors.blackPearl})
                }
                Repeater {
                    model: screen.page ? screen.page.examLines : []
                    delegate: FyText {
                        required property string modelData
                        width: column.width
                        wrapMode: Text.Wrap
                        text: modelData
                        st: AppText.sans(14, {color: AppColors.blackPearl})
                    }
                }
            }
        }
    }
}
