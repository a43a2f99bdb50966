import QtQuick
import Velmora
import Velmora.Mindmap

// One mind map, full screen: the painted canvas with its floating top bar (close, title, reset)
// and the hint for a moment; the node detail dialog over it. When the map's source has a fault,
// the error screen with the parser's message instead.
Rectangle {
    id: screen
    objectName: "mindmapScreen"
    property MindmapPage page

    readonly property real s: AppScale.factor
    readonly property bool canvasShown: screen.page !== null && screen.page.look === MindmapPage.Canvas
    readonly property var titleStyle: AppText.display(20, {weight: 700, lh: 28, color: AppColors.blackPearl})
    readonly property var hintStyle: AppText.sans(13, {weight: 500, lh: 18, color: "white"})

    color: AppColors.paper

    // Everything under the dialog; while the dialog is open nothing here takes keys or taps. A focus
    // scope, so that the control that had the keys gets them back when the dialog closes.
    FocusScope {
        id: board
        anchors.fill: parent
        visible: screen.canvasShown
        enabled: screen.canvasShown && !screen.page.detailOpen

        MindmapCanvas {
            id: canvas
            objectName: "mindmapCanvas"
            anchors.fill: parent
            page: screen.canvasShown ? screen.page : null
            Accessible.role: Accessible.Graphic
            Accessible.name: screen.page ? screen.page.title : ""
            // The canvas fills the screen: its ring lies inside its edge.
            FocusRing {
                inset: 0
            }
        }

        Row {
            id: topBar
            objectName: "mindmapTopBar"
            x: 12 * screen.s
            y: 8
            width: parent.width - 24 * screen.s
            spacing: 12 * screen.s

            MindmapRoundButton {
                objectName: "mindmapClose"
                glyph: 0xE1B2
                label: AppStrings.close
                onTap: screen.page.onClose()
            }
            Text {
                objectName: "mindmapTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: topBar.width - 2 * 44 * screen.s - 2 * topBar.spacing
                text: screen.page ? screen.page.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: screen.titleStyle.font
                color: screen.titleStyle.color
            }
            MindmapRoundButton {
                objectName: "mindmapReset"
                glyph: 0xE148
                label: AppStrings.resetLayout
                onTap: screen.page.onReset()
            }
        }

        Rectangle {
            id: hintPill
            objectName: "mindmapHint"
            visible: screen.canvasShown && screen.page.hint !== "" && screen.page.hintShown
            opacity: screen.canvasShown && screen.page.hintVisible ? 1 : 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            width: Math.min(hintText.implicitWidth, parent.width - 64 * screen.s) + 32 * screen.s
            height: hintText.implicitHeight + 16 * screen.s
            radius: 20 * screen.s
            color: AppColors.nautilus
            Behavior on opacity {
                NumberAnimation {
                    duration: 400
                }
            }
            Text {
                id: hintText
                objectName: "mindmapHintText"
                x: 16 * screen.s
                y: 8 * screen.s
                width: hintPill.width - 32 * screen.s
                text: screen.page ? screen.page.hint : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: screen.hintStyle.font
                color: screen.hintStyle.color
                lineHeight: screen.hintStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }
    }

    // The dialog and the error screen are made only when shown. Their components read `screen`:
    // the file is not under bound component behaviour, since Qt 6.4's Loader cannot make a bound
    // component, and its linter flags that reading although the engine resolves it.
    // qmllint disable unqualified
    Loader {
        objectName: "mindmapDetailLoader"
        anchors.fill: parent
        active: screen.canvasShown && screen.page.detailOpen
        sourceComponent: detailDialog
        onActiveChanged: if (!active) board.forceActiveFocus()
    }

    Loader {
        objectName: "mindmapErrorLoader"
        anchors.fill: parent
        active: screen.page !== null && screen.page.look === MindmapPage.Error
        sourceComponent: errorScreen
    }

    Component {
        id: detailDialog
        MindDetailDialog {
            page: screen.page
        }
    }

    Component {
        id: errorScreen
        MindmapError {
            page: screen.page
        }
    }
    // qmllint enable unqualified
}
