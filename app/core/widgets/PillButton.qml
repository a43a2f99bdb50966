import QtQuick
import Velmora

// The large full-width button with fully rounded ends. A tap, or Enter or Space while it has the
// keyboard focus, emits `tap`, except while busy; screens that disable it simply do not handle
// `tap` and pass a paler `fill`.
Item {
    id: button
    required property string label
    property int icon: 0
    property bool iconLeading: false
    property real iconSize: iconLeading ? 24 * AppScale.factor : 18 * AppScale.factor
    property real gap: 10
    property Component leading: null
    property bool busy: false
    property bool outlined: false
    property bool strong: false
    // Optional: a text style (replaces the caption style), a background and an ink colour.
    property var style: undefined
    property var fill: undefined
    property var foreground: undefined

    signal tap

    readonly property color background: fill !== undefined ? fill : (outlined ? AppColors.paper : AppColors.nautilus)
    readonly property color ink: (outlined || foreground !== undefined)
                                 ? (foreground !== undefined ? foreground : AppColors.blackPearl)
                                 : AppColors.onFill(background)
    readonly property var captionStyle: style !== undefined ? style
        : AppText.sans(16, {color: ink, ls: 0.16, lh: 30, weight: outlined ? 700 : (strong ? 600 : 500)})

    readonly property bool showLeading: leading !== null && !busy
    readonly property bool showLeadingIcon: !busy && icon > 0 && iconLeading
    readonly property bool showTrailingIcon: !busy && icon > 0 && !iconLeading
    // Everything but the caption keeps its size; the caption gives way.
    readonly property real fixedWidth: (showLeading ? leadingView.width + 12 * AppScale.factor : 0)
                                       + (busy ? 24 + 8 * AppScale.factor : 0)
                                       + (showLeadingIcon ? iconSize + 13 * AppScale.factor : 0)
                                       + (showTrailingIcon ? gap + iconSize : 0)

    // The parts beside the caption as the row lays them out.
    readonly property real partsWidth: (showLeading ? leadingView.width + 12 * AppScale.factor : 0)
                                       + (busy ? spinner.width + 8 * AppScale.factor : 0)
                                       + (showLeadingIcon ? leadingIcon.width + 13 * AppScale.factor : 0)
                                       + (showTrailingIcon ? gap + trailingIcon.width : 0)

    implicitHeight: 59
    height: implicitHeight
    // From the caption's one-line width, never from its laid-out width: that one follows the
    // button's width, which may follow this.
    implicitWidth: partsWidth + captionLine.implicitWidth + 48

    function activate() {
        if (!button.busy)
            button.tap();
    }

    activeFocusOnTab: true
    Keys.onReturnPressed: button.activate()
    Keys.onEnterPressed: button.activate()
    Keys.onSpacePressed: button.activate()
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.onPressAction: button.activate()

    FocusRing {
        controlRadius: Math.min(48 * AppScale.factor, button.height / 2)
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 48 * AppScale.factor
        color: button.background
        border.width: button.outlined ? 1.5 * AppScale.factor : 0
        border.color: AppColors.nautilus
    }

    // The caption on one line, only measured: a wrapping text's own implicit width is re-read
    // whenever its width changes, so the caption's width cannot be bound to it.
    Text {
        id: captionLine
        visible: false
        text: button.label
        textFormat: Text.PlainText
        font: button.captionStyle.font
    }

    Row {
        id: content
        anchors.centerIn: parent

        Loader {
            id: leadingView
            active: button.showLeading
            visible: active
            sourceComponent: button.leading
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            visible: button.showLeading
            width: 12 * AppScale.factor
            height: 1
        }
        Spinner {
            id: spinner
            objectName: "spinner"
            visible: button.busy
            size: 24
            color: button.ink
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            visible: button.busy
            width: 8 * AppScale.factor
            height: 1
        }
        Text {
            id: leadingIcon
            objectName: "leadingIcon"
            visible: button.showLeadingIcon
            text: ViewKit.glyph(button.icon)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(button.iconSize))
            color: button.ink
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            visible: button.showLeadingIcon
            width: 13 * AppScale.factor
            height: 1
        }
        // No line height here: it would lift a one-line caption off the centre of its icons.
        Text {
            objectName: "caption"
            text: button.label
            textFormat: Text.PlainText
            font: button.captionStyle.font
            color: button.captionStyle.color
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(captionLine.implicitWidth, Math.max(1, button.width - 24 - button.fixedWidth))
        }
        Item {
            visible: button.showTrailingIcon
            width: button.gap
            height: 1
        }
        Text {
            id: trailingIcon
            objectName: "trailingIcon"
            visible: button.showTrailingIcon
            text: ViewKit.glyph(button.icon)
            font.family: "Lucide"
            font.pixelSize: Math.max(1, Math.round(button.iconSize))
            color: button.ink
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !button.busy
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
