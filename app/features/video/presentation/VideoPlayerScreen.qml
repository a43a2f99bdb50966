pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Velmora
import Velmora.Video

// The lesson player, filling the window on the ink background: the picture at its own aspect
// ratio, the skip toast, and the controls over a tint (close, title, save this moment and the
// counter at the top; back, play and ahead in the middle; the clock, the scrub bar, the length,
// the speed and the sound at the bottom), which fade out while the video plays. The loading
// spinner and the failure view take the picture's place.
Rectangle {
    id: screen
    objectName: "videoPlayerScreen"
    property VideoPlayerPage page

    readonly property real s: AppScale.factor
    readonly property bool ready: screen.page.status === VideoPlayerPage.Ready
    readonly property var titleStyle: AppText.sans(16, {weight: 500, color: "white"})
    readonly property var counterStyle: AppText.sans(14, {color: "white"})
    readonly property var clockStyle: AppText.sans(12, {color: "white"})
    readonly property var toastStyle: AppText.sans(16, {weight: 600, color: "white"})
    readonly property var messageStyle: AppText.sans(16, {color: "white"})
    readonly property var closeStyle: AppText.sans(14, {color: "white"})

    color: screen.page.ground
    focus: true
    Component.onCompleted: screen.forceActiveFocus()
    // The player's keys act on the whole page; a focused button keeps Enter and Space for itself.
    Keys.onPressed: event => {
        if (screen.page.onKey(event.key, event.modifiers))
            event.accepted = true;
    }

    VideoOutput {
        id: surface
        objectName: "videoSurface"
        anchors.centerIn: parent
        visible: screen.ready
        readonly property real ratio: screen.page.aspectRatio
        width: Math.min(screen.width, screen.height * ratio)
        height: width / ratio
        fillMode: VideoOutput.Stretch
        Component.onCompleted: screen.page.setSurface(surface)
    }

    // A single tap shows or hides the controls once no second tap follows; a double tap skips or
    // plays by the third of the width it lands in.
    MouseArea {
        objectName: "videoTapArea"
        anchors.fill: parent
        enabled: screen.ready
        onClicked: singleTap.restart()
        onDoubleClicked: mouse => {
            singleTap.stop();
            screen.page.onDoubleTap(mouse.x, screen.width);
        }
        Timer {
            id: singleTap
            // Qt.styleHints is a QStyleHints; qmllint 6.4 types it as a plain QObject.
            interval: Qt.styleHints.mouseDoubleClickInterval // qmllint disable
            onTriggered: screen.page.onTap()
        }
    }

    Rectangle {
        objectName: "videoToast"
        visible: screen.ready && screen.page.toast !== ""
        anchors.centerIn: parent
        width: toastText.implicitWidth + 32 * screen.s
        height: toastText.implicitHeight + 16 * screen.s
        radius: 20 * screen.s
        color: ViewKit.withAlpha(screen.page.ground, 0.4)
        Text {
            id: toastText
            anchors.centerIn: parent
            text: screen.page.toast
            textFormat: Text.PlainText
            font: screen.toastStyle.font
            color: screen.toastStyle.color
        }
    }

    Item {
        id: overlay
        objectName: "videoControls"
        anchors.fill: parent
        visible: screen.ready && opacity > 0
        enabled: screen.page.controlsVisible
        // A hidden control keeps no focus: the keys go back to the page.
        onEnabledChanged: {
            if (!enabled)
                screen.forceActiveFocus();
        }
        opacity: screen.page.controlsVisible ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }

        Rectangle {
            anchors.fill: parent
            color: ViewKit.withAlpha(screen.page.ground, 0.4)
        }

        Item {
            anchors.fill: parent
            anchors.leftMargin: 16 * screen.s
            anchors.rightMargin: 16 * screen.s
            anchors.topMargin: 8 * screen.s
            anchors.bottomMargin: 12 * screen.s

            Row {
                id: topRow
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: close.height
                PlayerButton {
                    id: close
                    objectName: "videoClose"
                    glyph: 0xE1B2
                    label: AppStrings.close
                    onTap: screen.page.onClose()
                }
                Text {
                    objectName: "playerTitle"
                    width: topRow.width - close.width - bookmark.width - (counter.visible ? counter.width : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.page.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: screen.titleStyle.font
                    color: screen.titleStyle.color
                }
                PlayerButton {
                    id: bookmark
                    objectName: "videoBookmark"
                    glyph: screen.page.bookmarked ? 0xE51F : 0xE060
                    label: AppStrings.saveThisMoment
                    tip: AppStrings.saveThisMoment
                    onTap: screen.page.onSaveMoment()
                }
                Text {
                    id: counter
                    objectName: "playerCounter"
                    visible: screen.page.counter !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 4 * screen.s
                    text: screen.page.counter
                    textFormat: Text.PlainText
                    font: screen.counterStyle.font
                    color: screen.counterStyle.color
                }
            }

            Row {
                anchors.centerIn: parent
                spacing: 24 * screen.s
                PlayerButton {
                    objectName: "videoRewind"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: 0xE148
                    glyphSize: 32 * screen.s
                    label: AppStrings.videoBack10
                    onTap: screen.page.onSkip(-10)
                }
                PlayerButton {
                    objectName: "videoPlay"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: screen.page.playIcon === VideoPlayerPage.Replay ? 0xE149 : screen.page.playIcon === VideoPlayerPage.Pause ? 0xE12E : 0xE13C
                    glyphSize: 48 * screen.s
                    label: screen.page.playIcon === VideoPlayerPage.Replay ? AppStrings.videoReplay : screen.page.playIcon === VideoPlayerPage.Pause ? AppStrings.videoPause : AppStrings.videoPlay
                    onTap: screen.page.onTogglePlay()
                }
                PlayerButton {
                    objectName: "videoForward"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: 0xE149
                    glyphSize: 32 * screen.s
                    label: AppStrings.videoAhead10
                    onTap: screen.page.onSkip(10)
                }
            }

            Item {
                id: bottomRow
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: speed.height

                Text {
                    id: position
                    objectName: "videoPosition"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.page.positionText
                    textFormat: Text.PlainText
                    font: screen.clockStyle.font
                    color: screen.clockStyle.color
                }
                VideoScrubBar {
                    objectName: "videoScrubBar"
                    anchors.left: position.right
                    anchors.leftMargin: 12 * screen.s
                    anchors.right: duration.left
                    anchors.rightMargin: 12 * screen.s
                    anchors.verticalCenter: parent.verticalCenter
                    height: implicitHeight
                    controller: screen.page.controller
                    playedColor: "white"
                    bufferedColor: ViewKit.withAlpha("white", 0.4)
                    backgroundColor: ViewKit.withAlpha("white", 0.2)
                    shadowColor: screen.page.ground
                    allowScrubbing: true
                    topInset: 5
                    thumbRadius: 6
                    // A Tab stop: the arrows that reach the page from it skip ten seconds.
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Slider
                    Accessible.name: AppStrings.videoSeekBar
                    Accessible.focusable: true
                    Accessible.onIncreaseAction: screen.page.onSkip(10)
                    Accessible.onDecreaseAction: screen.page.onSkip(-10)
                    FocusRing {
                        radius: height / 2
                        border.color: "white"
                    }
                }
                Text {
                    id: duration
                    objectName: "videoDuration"
                    anchors.right: speed.left
                    anchors.rightMargin: 8 * screen.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.page.durationText
                    textFormat: Text.PlainText
                    font: screen.clockStyle.font
                    color: screen.clockStyle.color
                }
                SpeedButton {
                    id: speed
                    objectName: "videoSpeed"
                    anchors.right: mute.left
                    anchors.verticalCenter: parent.verticalCenter
                    page: screen.page
                }
                PlayerButton {
                    id: mute
                    objectName: "videoMute"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: screen.page.muted ? 0xE1AC : 0xE1AB
                    glyphSize: 20 * screen.s
                    label: screen.page.muted ? AppStrings.videoUnmute : AppStrings.videoMute
                    onTap: screen.page.onToggleMute()
                }
            }
        }
    }

    Spinner {
        objectName: "videoLoading"
        anchors.centerIn: parent
        visible: screen.page.status === VideoPlayerPage.Loading
        size: 36 * screen.s
        color: "white"
    }

    Column {
        objectName: "videoFailed"
        anchors.centerIn: parent
        width: Math.min(screen.width - 48 * screen.s, 420 * screen.s)
        visible: screen.page.status === VideoPlayerPage.Failed
        spacing: 16 * screen.s
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: AppStrings.thisVideoCouldnTBeLoaded
            textFormat: Text.PlainText
            font: screen.messageStyle.font
            color: screen.messageStyle.color
        }
        SmallPillButtonLite {
            objectName: "videoRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            label: AppStrings.tryAgain
            ink: screen.page.ground
            onTap: screen.page.onRetry()
        }
        Text {
            id: closeText
            objectName: "videoFailedClose"
            anchors.horizontalCenter: parent.horizontalCenter
            padding: 8 * screen.s
            text: AppStrings.close
            textFormat: Text.PlainText
            font: screen.closeStyle.font
            color: screen.closeStyle.color
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: AppStrings.close
            Accessible.focusable: true
            Accessible.onPressAction: screen.page.onClose()
            Keys.onReturnPressed: screen.page.onClose()
            Keys.onEnterPressed: screen.page.onClose()
            Keys.onSpacePressed: screen.page.onClose()
            FocusRing {
                controlRadius: 4
                border.color: "white"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: screen.page.onClose()
            }
        }
    }
}
