pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.ForYou

// The dashboard's canvas. Places (x, y) are logical pixels as designed, sizes are scaled; the
// relax row, the history and the chart move down with what stands above them.
Item {
    id: canvas
    required property ForYouPage page
    required property bool wide
    required property var d

    readonly property real s: AppScale.factor
    readonly property real w: width
    readonly property real g: 0  // the window has no top inset on the desktop
    readonly property real col: wide ? (w - 16 * s) / 2 : w
    readonly property real split: w / 2 + 2.63
    readonly property int revisionCount: page ? page.revisionCount : 0
    readonly property int historyCount: page ? page.historyCount : 0
    // A property rather than a call, so the rows below move when the dashboard arrives.
    readonly property real relaxY: page ? (wide ? page.relaxTopWide : page.relaxTopNarrow) + g : 0
    readonly property real historyH: historyCount === 0 ? 135 : Math.min(3, historyCount) * 80 + 59
    readonly property real historyX: wide ? col + 16 * s : 0
    readonly property real historyY: (wide ? 556 : relaxY - g + 287) + g
    readonly property real progressY: (wide ? relaxY - g + 287 : historyY - g + historyH + 24) + g
    readonly property color cardInk: ViewKit.luminance(AppColors.mustardMusketeers) > 0.45 ? AppColors.blackPearl : "white"
    readonly property var headingStyle: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})
    readonly property var first: d.first !== undefined ? d.first : ({})
    readonly property var second: d.second !== undefined ? d.second : ({})

    height: progressY + 363 * s

    // 1. Header band and art.
    Rectangle {
        y: 156 * canvas.s + canvas.g - height
        width: canvas.w
        height: 718 * canvas.s + canvas.g
        gradient: Gradient {
            GradientStop { position: 0; color: AppColors.forYouGradientTop }
            GradientStop { position: 0.78273; color: AppColors.nautilus }
            GradientStop { position: 1; color: AppColors.threeAmInShibuya }
        }
    }
    PaletteSvg {
        visible: !canvas.wide
        x: (canvas.w - width) / 2
        y: 121.75 * canvas.s + canvas.g
        width: 504 * canvas.s
        height: 154 * canvas.s
        asset: "assets/svg/for_you_header.svg"
        mapWhite: true
    }
    DomeArc {
        visible: canvas.wide
        y: 121.75 * canvas.s + canvas.g
        width: canvas.w
        height: 154 * canvas.s
    }

    // 2. Narrow only: the wordmark and the profile button.
    FyText {
        visible: !canvas.wide
        width: canvas.w
        y: canvas.g + 52
        height: 64 * canvas.s
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: AppStrings.velmora2
        st: AppText.brand
        color: "white"
    }
    TopBarButton {
        objectName: "forYouProfileButton"
        visible: !canvas.wide
        x: canvas.w - width - 4 * canvas.s
        y: 60 * canvas.s + canvas.g
        glyph: 0xE462
        glyphSize: 25.3 * canvas.s
        ink: "white"
        label: AppStrings.profile
        onTap: canvas.page.onProfile()
    }

    // 3. Chips.
    Rectangle {
        x: 16
        y: 163 + canvas.g
        width: 108.255 * canvas.s
        height: 42 * canvas.s
        radius: 26.145 * canvas.s
        color: AppColors.openBook
        Row {
            anchors.centerIn: parent
            spacing: 6 * canvas.s
            PaletteSvg {
                anchors.verticalCenter: parent.verticalCenter
                width: 11 * canvas.s
                height: 11 * canvas.s
                asset: "assets/svg/fy_clock.svg"
                // The clock is drawn in near-black; on the dark palette's chip it takes the ink.
                colorFilter: AppColors.isDark ? AppColors.blackPearl : "#0B0D12"
            }
            FyText {
                anchors.verticalCenter: parent.verticalCenter
                text: AppStrings.revision
                st: AppText.sans(14, {weight: 600, ls: 0.14, color: AppColors.blackPearl})
            }
        }
    }
    ForYouAction {
        objectName: "favouriteChip"
        x: 28 + 103 * canvas.s
        y: 163 + canvas.g
        width: 114 * canvas.s
        height: 42 * canvas.s
        ringRadius: 26.145 * canvas.s
        label: AppStrings.favourite
        onTap: canvas.page.onFavourites()
        Rectangle {
            anchors.fill: parent
            radius: 26.145 * canvas.s
            color: AppColors.openBook
        }
        Row {
            anchors.centerIn: parent
            spacing: 6 * canvas.s
            PaletteSvg {
                anchors.verticalCenter: parent.verticalCenter
                width: 11.088 * canvas.s
                height: 9.576 * canvas.s
                asset: "assets/svg/fy_heart.svg"
            }
            FyText {
                anchors.verticalCenter: parent.verticalCenter
                text: AppStrings.favourite
                st: AppText.sans(14, {weight: 600, ls: 0.14, color: AppColors.blackPearl})
            }
        }
    }

    // 4. Revise now: one tap target across the row.
    ForYouAction {
        objectName: "reviseNowRow"
        x: 16
        y: 233 + canvas.g
        width: canvas.w - 32
        height: 72 * canvas.s
        label: AppStrings.reviseNow + " " + (canvas.d.reviseLabel || "")
        ringRadius: 16 * canvas.s
        onTap: canvas.page.onReviseNow()
    }
    Rectangle {
        x: 16
        y: 233 + canvas.g
        width: 79 * canvas.s
        height: 72 * canvas.s
        radius: 16 * canvas.s
        color: AppColors.openBook
        Column {
            anchors.centerIn: parent
            FyText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: canvas.d.hours || ""
                st: AppText.sans(18, {weight: 700, color: AppColors.blackPearl})
            }
            FyText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: AppStrings.toGo
                st: AppText.sans(13.2, {color: AppColors.blackPearl})
            }
        }
    }
    Column {
        id: reviseTexts
        x: 103 * canvas.s + 4
        y: 233 + canvas.g
        width: Math.max(120, Math.min(172, canvas.w - 220))
        FyText {
            id: reviseHeading
            objectName: "reviseNowHeading"
            // A longer translation shrinks to leave its arrow room before the divider.
            width: Math.min(implicitWidth, canvas.w - 110 - 8 - 24 * canvas.s - reviseTexts.x)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            text: AppStrings.reviseNow
            st: AppText.display(18, {weight: 700, color: AppColors.blackPearl})
        }
        FyText {
            objectName: "reviseNowLabel"
            width: parent.width
            height: 38 * canvas.s
            text: canvas.d.reviseLabel || ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            opacity: 0.8
            st: AppText.sans(14 * Math.max(0.7, Math.min(1, (canvas.w - 220) / 172)),
                             {color: ViewKit.lerp(AppColors.blackPearl, "white", 0.25)})
        }
    }
    FyGlyph {
        objectName: "reviseNowArrow"
        // After the heading as laid out, at the designed place for the English one.
        x: Math.max(229, reviseTexts.x + reviseHeading.contentWidth + 6 * canvas.s)
        y: 240 + canvas.g
        size: 18 * canvas.s
        code: 0xE049
    }
    PaletteSvg {
        x: canvas.w - 110
        y: 226 + canvas.g
        width: 2 * canvas.s
        height: 86 * canvas.s
        asset: "assets/svg/for_you_divider.svg"
    }
    ProgressRing {
        x: canvas.w - 86.3
        y: 233.4 + canvas.g
        size: 70.56 * canvas.s
        strokeWidth: 6 * canvas.s
        percent: canvas.d.percent || 0
        track: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
        arc: AppColors.mustardMusketeers
        // The centre stays empty: the icon and the percentage below stand in it.
        showPercent: false
    }
    FyGlyph {
        x: canvas.w - 63
        y: 248 + canvas.g
        size: 24 * canvas.s
        code: 0xE0CC
    }
    FyText {
        x: canvas.w - 79
        y: 273 + canvas.g
        width: 60 * canvas.s
        horizontalAlignment: Text.AlignHCenter
        text: canvas.d.percentText || ""
        st: AppText.sans(12, {weight: 500, color: AppColors.ringText})
    }

    // 5. Stats.
    FyText {
        x: 16
        y: 322 + canvas.g
        text: AppStrings.stats
        st: canvas.headingStyle
    }
    Repeater {
        model: [
            {preset: "streak", value: canvas.d.streak, label: AppStrings.streakMaintained, right: false, y: 375.07},
            {preset: "timeLeft", value: canvas.d.minutesLeft, label: AppStrings.leftToPrepare, right: true, y: 375.07},
            {preset: "totalTime", value: canvas.d.totalTime, label: AppStrings.totalTimeSpent, right: false, y: 432.07},
            {preset: "toMaster", value: canvas.d.toMaster, label: AppStrings.toBeMastered, right: true, y: 432.07},
            {preset: "sessions", value: canvas.d.sessions, label: AppStrings.sessionsCompleted, right: false, y: 490},
            {preset: "avgSession", value: canvas.d.avgSession, label: AppStrings.averagePerSession, right: true, y: 490}
        ]
        delegate: StatItem {
            required property var modelData
            y: modelData.y + canvas.g
            width: canvas.w
            preset: modelData.preset
            value: modelData.value || ""
            label: modelData.label
            badgeX: modelData.right ? canvas.split + 1.5 : 17.5
            textX: modelData.right ? canvas.split + 56.64 : 72.63
            textRight: modelData.right ? canvas.w - 16 : canvas.split - 8
        }
    }

    // 6. Essentials.
    FyText {
        x: 16
        y: 556 + canvas.g
        text: AppStrings.yourEssentials
        st: canvas.headingStyle
    }
    FyText {
        id: fullPlanText
        // A longer translation grows to the left, clear of the arrow.
        x: Math.min(canvas.col - 137, canvas.col - 38 * canvas.s - implicitWidth)
        y: 556 + canvas.g
        text: AppStrings.viewFullPlan
        st: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})
    }
    FyGlyph {
        x: canvas.col - 34
        y: 565 + canvas.g
        size: 18 * canvas.s
        code: 0xE049
    }
    ForYouAction {
        objectName: "viewFullPlan"
        x: Math.min(canvas.col - 150, fullPlanText.x - 13)
        y: 546 + canvas.g
        width: canvas.col - x
        height: 50 * canvas.s
        label: AppStrings.viewFullPlan
        onTap: canvas.page.onFullPlan()
    }
    Rectangle {
        visible: canvas.revisionCount === 0
        x: 16
        y: 614 + canvas.g
        width: canvas.col - 32
        height: 76 * canvas.s
        radius: 14 * canvas.s
        color: AppColors.openBook
        FyText {
            anchors.fill: parent
            anchors.leftMargin: 16 * canvas.s
            anchors.rightMargin: 16 * canvas.s
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: AppStrings.wereBuildingYouThePerfectStudy
            st: AppText.sans(14, {weight: 300, color: AppColors.blackPearl})
        }
    }
    EssentialsCard {
        visible: canvas.revisionCount > 0
        y: canvas.g
        width: canvas.col
        item: canvas.first
        ink: canvas.cardInk
        onTap: canvas.page.onRevision(0)
    }
    PaletteSvg {
        visible: canvas.revisionCount > 0
        x: 20
        y: 668 + canvas.g
        width: 18 * canvas.s
        height: 18 * canvas.s
        asset: "assets/svg/fy_dot_active.svg"
    }
    // The line is drawn across; a quarter turn about its top-left corner stands it up.
    PaletteSvg {
        visible: canvas.revisionCount > 1
        x: 26.5 + 3 * canvas.s
        y: 669 + canvas.g
        width: 177 * canvas.s
        height: 3 * canvas.s
        asset: "assets/svg/fy_timeline_line.svg"
        fit: PaletteSvg.Fill
        transform: Rotation {
            angle: 90
        }
    }
    PaletteSvg {
        visible: canvas.revisionCount > 1
        x: 20
        y: 781 + canvas.g
        width: 18 * canvas.s
        height: 18 * canvas.s
        asset: "assets/svg/fy_dot_idle.svg"
    }
    ForYouAction {
        objectName: "revisionRow1"
        visible: canvas.revisionCount > 1
        x: 56
        y: 768 + canvas.g
        width: canvas.col - 72
        height: 44 * canvas.s
        ringRadius: 14 * canvas.s
        label: canvas.second.line || ""
        onTap: canvas.page.onRevision(1)
        Rectangle {
            anchors.fill: parent
            radius: 14 * canvas.s
            color: AppColors.openBook
        }
        FyGlyph {
            x: 71.77 - 56
            y: 14
            size: 16 * canvas.s
            code: canvas.second.mindmaps ? 0xE425 : 0xE748
        }
        FyText {
            x: 103 * canvas.s - 2 - 56
            y: 12
            width: Math.min(280 * canvas.s, parent.width - x - 8)
            elide: Text.ElideRight
            text: canvas.second.line || ""
            st: AppText.sans(14, {weight: 300, color: AppColors.blackPearl})
        }
    }

    // 7. Relax.
    FyText {
        objectName: "relaxHeading"
        x: 16
        y: canvas.relaxY
        text: AppStrings.timeToRelax
        st: canvas.headingStyle
    }
    ListView {
        objectName: "relaxRow"
        FocusScroll.enabled: true
        y: canvas.relaxY + 55
        width: canvas.w
        height: 210 * canvas.s
        orientation: ListView.Horizontal
        spacing: 16 * canvas.s
        leftMargin: 16 * canvas.s
        rightMargin: 16 * canvas.s
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: canvas.page ? canvas.page.relaxCards : []
        delegate: RelaxCard {
            onTap: canvas.page.onRelax(index)
        }
    }

    // 8. Activity history.
    FyText {
        x: canvas.historyX + 16
        y: canvas.historyY
        text: AppStrings.activityHistory
        st: canvas.headingStyle
    }
    Rectangle {
        visible: canvas.historyCount === 0
        x: canvas.historyX + 16
        y: canvas.historyY + 59
        width: canvas.col - 32
        height: 76 * canvas.s
        radius: 14 * canvas.s
        color: AppColors.openBook
        FyText {
            anchors.fill: parent
            anchors.leftMargin: 16 * canvas.s
            anchors.rightMargin: 16 * canvas.s
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: AppStrings.thereSNothingHereJustYet
            st: AppText.sans(14, {weight: 300, color: AppColors.blackPearl})
        }
    }
    Repeater {
        model: canvas.page ? canvas.page.historyRows : []
        delegate: HistoryRow {
            x: canvas.historyX
            y: canvas.historyY + 59 + 80 * index
            width: canvas.col
        }
    }

    // 9. Progress.
    FyText {
        x: 16
        y: canvas.progressY
        text: AppStrings.myProgress
        st: canvas.headingStyle
    }
    ProgressChartCard {
        x: 16
        y: canvas.progressY + 56
        width: canvas.w - 32
        page: canvas.page
    }
}
