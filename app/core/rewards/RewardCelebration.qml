import QtQuick
import Velmora
import QtQuick.Shapes

// The full-window mudra celebration: a 2.6 s run that pops the badge in, counts the total up,
// names the reasons and fades "Continue" in; it then rests until "Continue" is tapped, which
// answers only from the midpoint of its fade-in. It takes every pointer event and key meanwhile.
Rectangle {
    id: celebration
    property var rewards: []
    property real bottomInset: 0

    signal done

    readonly property real s: AppScale.factor

    color: AppColors.blackPearl

    RewardTimeline {
        id: timeline
        total: timeline.totalOf(celebration.rewards)
        onDone: celebration.done()
    }
    NumberAnimation {
        target: timeline
        property: "elapsed"
        from: 0
        to: 2600
        duration: 2600
        running: true
    }

    // Everything below the button is inert; the page beneath gets nothing.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: celebration.width / 2
                centerY: celebration.height * 0.4
                focalX: centerX
                focalY: centerY
                centerRadius: 0.9 * Math.min(celebration.width, celebration.height)
                GradientStop { position: 0; color: ViewKit.withAlpha(AppColors.nautilus, 0.9) }
                GradientStop { position: 1; color: AppColors.blackPearl }
            }
            startX: 0
            startY: 0
            PathLine { x: celebration.width; y: 0 }
            PathLine { x: celebration.width; y: celebration.height }
            PathLine { x: 0; y: celebration.height }
            PathLine { x: 0; y: 0 }
        }
    }

    SparkleField {
        anchors.fill: parent
        t: timeline.t
        cornerRadius: 2 * celebration.s
        colors: [AppColors.openBook, ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08), "white",
                 AppColors.mustardMusketeers, AppColors.mustardMusketeers]
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 64 * celebration.s

        Text {
            readonly property var st: AppText.sans(18, {weight: 500, color: AppColors.openBook, lh: 24})
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppStrings.youEarned
            textFormat: Text.PlainText
            font: st.font
            color: st.color
            lineHeight: st.lineHeight
            lineHeightMode: Text.ProportionalHeight
            opacity: timeline.fade
        }
        Item { width: 1; height: 28 * celebration.s }
        Item {
            objectName: "badge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140 * celebration.s
            height: width
            scale: Math.max(0, Math.min(1.4, timeline.pop))
            rotation: -0.8 * (1 - Math.max(0, Math.min(1, timeline.pop))) * 180 / Math.PI

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: AppColors.openBook
            }
            Rectangle {
                anchors.centerIn: parent
                width: 112 * celebration.s
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 5 * celebration.s
                border.color: AppColors.mustardMusketeers
            }
            Text {
                anchors.centerIn: parent
                text: ViewKit.glyph(0xE097)
                font.family: "Lucide"
                font.pixelSize: Math.round(56 * celebration.s)
                color: AppColors.blackPearl
            }
        }
        Item { width: 1; height: 28 * celebration.s }
        Text {
            objectName: "count"
            readonly property var st: AppText.display(64, {weight: 700, color: "white", lh: 72})
            anchors.horizontalCenter: parent.horizontalCenter
            text: timeline.countText
            textFormat: Text.PlainText
            font: st.font
            color: st.color
            lineHeight: st.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }
        Text {
            objectName: "word"
            readonly property var st: AppText.display(22, {weight: 600, color: AppColors.openBook, lh: 30})
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppStrings.mudraCount(timeline.total)
            textFormat: Text.PlainText
            font: st.font
            color: st.color
            lineHeight: st.lineHeight
            lineHeightMode: Text.ProportionalHeight
            opacity: timeline.fade
        }
        Item { width: 1; height: 20 * celebration.s }
        Column {
            objectName: "reasons"
            width: parent.width
            opacity: timeline.fade

            Repeater {
                model: celebration.rewards
                delegate: Text {
                    required property var modelData
                    readonly property var st: AppText.sans(15, {weight: 300, color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08), lh: 22})
                    width: parent.width
                    topPadding: 2 * AppScale.factor
                    bottomPadding: 2 * AppScale.factor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: modelData.reason
                    textFormat: Text.PlainText
                    font: st.font
                    color: st.color
                    lineHeight: st.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
            }
        }
    }

    // The keyboard is the celebration's while it shows: the focus is on "Continue", and Enter,
    // Space and Escape act as "Continue" (so, like a tap, only from the midpoint of its fade-in).
    OverlayScope {
        objectName: "celebrationKeys"
        anchors.fill: parent
        open: true
        primary: band
        onCloseRequested: timeline.tapContinue()

        Rectangle {
            id: band
            objectName: "continueBand"
            x: 32 * celebration.s
            width: parent.width - 64 * celebration.s
            height: 61 * celebration.s
            y: parent.height - height - 24 * celebration.s - celebration.bottomInset
            radius: 200 * celebration.s
            color: AppColors.paper
            opacity: timeline.button
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: AppStrings.continue2
            Accessible.onPressAction: timeline.tapContinue()
            Keys.onReturnPressed: timeline.tapContinue()
            Keys.onEnterPressed: timeline.tapContinue()
            Keys.onSpacePressed: timeline.tapContinue()

            Text {
                readonly property var st: AppText.sans(18.9, {weight: 700, color: AppColors.blackPearl, lh: 15})
                anchors.centerIn: parent
                text: AppStrings.continue2
                textFormat: Text.PlainText
                font: st.font
                color: st.color
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: timeline.continueLive ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: timeline.tapContinue()
            }
            FocusRing {
                controlRadius: band.radius
            }
        }
    }
}
