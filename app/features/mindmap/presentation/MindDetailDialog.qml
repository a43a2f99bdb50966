import QtQuick
import Velmora
import Velmora.Mindmap

// The detail of a tapped node, in a modal dialog over a dimmed barrier: its label, the bookmark
// toggle and the close control, then its definition, example and diagram where the map gives
// them, and the way to its notes when the unit has them. A tap on the barrier or Escape closes it;
// while it is open, Tab moves only among its own controls, and the node gets the focus back
// when it closes.
OverlayScope {
    id: dialog
    objectName: "mindDetailDialog"
    required property MindmapPage page

    readonly property real s: AppScale.factor
    readonly property var detail: dialog.page.detail
    readonly property var titleStyle: AppText.display(24, {weight: 700, lh: 30, color: AppColors.blackPearl})
    readonly property var headingStyle: AppText.sans(12, {weight: 700, lh: 16, ls: 1.1, color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)})
    readonly property var definitionStyle: AppText.sans(15, {weight: 300, lh: 22, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    readonly property var exampleStyle: AppText.sans(15, {weight: 500, lh: 22, color: AppColors.blackPearl})
    readonly property var failedStyle: AppText.sans(13, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})

    open: true
    primary: save
    onCloseRequested: dialog.page.onCloseDetail()

    Rectangle {
        objectName: "mindDetailBarrier"
        anchors.fill: parent
        color: AppColors.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.page.onCloseDetail()
        }
    }

    Rectangle {
        id: surface
        objectName: "mindDetailSurface"
        readonly property real room: dialog.height - 48 * dialog.s
        width: Math.min(dialog.width - 40 * dialog.s, 520 * dialog.s)
        height: Math.min(column.implicitHeight + 44 * dialog.s, surface.room)
        anchors.centerIn: parent
        radius: 24 * dialog.s
        color: AppColors.paper

        // Taps on the surface stay on it.
        MouseArea {
            anchors.fill: parent
        }

        Flickable {
            id: scroller
            objectName: "mindDetailScroller"
            anchors.fill: parent
            anchors.margins: 22 * dialog.s
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                width: scroller.width

                Row {
                    width: column.width
                    Text {
                        objectName: "mindDetailTitle"
                        width: column.width - 2 * 30 * dialog.s
                        text: dialog.page.detailTitle
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: dialog.titleStyle.font
                        color: dialog.titleStyle.color
                        lineHeight: dialog.titleStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                    MindIconButton {
                        id: save
                        objectName: "mindDetailSave"
                        glyph: dialog.page.detailSaved ? 0xE51F : 0xE060
                        label: dialog.page.detailSaved ? AppStrings.removeBookmark : AppStrings.bookmarkThis
                        onTap: dialog.page.onToggleSave()
                    }
                    MindIconButton {
                        objectName: "mindDetailClose"
                        glyph: 0xE1B2
                        label: AppStrings.close
                        onTap: dialog.page.onCloseDetail()
                    }
                }

                Column {
                    objectName: "mindDetailDefinition"
                    visible: dialog.detail.definition !== undefined
                    width: column.width
                    topPadding: 14 * dialog.s
                    spacing: 4 * dialog.s
                    Text {
                        text: AppStrings.definition
                        textFormat: Text.PlainText
                        font: dialog.headingStyle.font
                        color: dialog.headingStyle.color
                        lineHeight: dialog.headingStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                    Text {
                        objectName: "mindDetailDefinitionText"
                        width: column.width
                        text: dialog.detail.definition !== undefined ? dialog.detail.definition : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: dialog.definitionStyle.font
                        color: dialog.definitionStyle.color
                        lineHeight: dialog.definitionStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                }

                Column {
                    objectName: "mindDetailExample"
                    visible: dialog.detail.example !== undefined
                    width: column.width
                    topPadding: 16 * dialog.s
                    spacing: 6 * dialog.s
                    Text {
                        text: AppStrings.example
                        textFormat: Text.PlainText
                        font: dialog.headingStyle.font
                        color: dialog.headingStyle.color
                        lineHeight: dialog.headingStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                    Rectangle {
                        width: column.width
                        height: exampleText.implicitHeight + 28 * dialog.s
                        radius: 14 * dialog.s
                        color: AppColors.openBook
                        Text {
                            id: exampleText
                            objectName: "mindDetailExampleText"
                            x: 14 * dialog.s
                            y: 14 * dialog.s
                            width: parent.width - 28 * dialog.s
                            text: dialog.detail.example !== undefined ? dialog.detail.example : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: dialog.exampleStyle.font
                            color: dialog.exampleStyle.color
                            lineHeight: dialog.exampleStyle.lineHeight
                            lineHeightMode: Text.ProportionalHeight
                        }
                    }
                }

                Column {
                    objectName: "mindDetailDiagram"
                    visible: dialog.detail.diagram !== undefined
                    width: column.width
                    topPadding: 16 * dialog.s
                    spacing: 6 * dialog.s
                    Text {
                        text: AppStrings.diagram
                        textFormat: Text.PlainText
                        font: dialog.headingStyle.font
                        color: dialog.headingStyle.color
                        lineHeight: dialog.headingStyle.lineHeight
                        lineHeightMode: Text.ProportionalHeight
                    }
                    Rectangle {
                        id: pictureArea
                        width: column.width
                        height: picture.status === Image.Ready
                                ? Math.max(120 * dialog.s, picture.paintedHeight)
                                : (picture.status === Image.Error ? 120 * dialog.s : 140 * dialog.s)
                        radius: 14 * dialog.s
                        color: AppColors.openBook
                        Image {
                            id: picture
                            objectName: "mindDetailPicture"
                            anchors.centerIn: parent
                            width: parent.width
                            height: picture.implicitWidth > 0 ? parent.width * picture.implicitHeight / picture.implicitWidth : 0
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            source: dialog.detail.diagram !== undefined ? dialog.detail.diagram : ""
                        }
                        Spinner {
                            objectName: "mindDetailPictureSpinner"
                            anchors.centerIn: parent
                            size: 24
                            color: "white"
                            visible: picture.status === Image.Loading
                        }
                        Text {
                            objectName: "mindDetailPictureFailed"
                            anchors.centerIn: parent
                            width: parent.width - 24 * dialog.s
                            visible: picture.status === Image.Error
                            text: AppStrings.theDiagramCouldnTBeLoaded
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            font: dialog.failedStyle.font
                            color: dialog.failedStyle.color
                        }
                    }
                }

                Item {
                    visible: dialog.page.canGoToNotes
                    width: column.width
                    height: 20 * dialog.s + notesButton.height
                    PillButton {
                        id: notesButton
                        objectName: "mindDetailNotes"
                        y: 20 * dialog.s
                        width: parent.width
                        implicitHeight: 52 * dialog.s
                        fill: AppColors.blackPearl
                        icon: 0xE05F
                        iconLeading: true
                        label: dialog.page.notesPage > 0 ? AppStrings.goToNotesPage(dialog.page.notesPage) : AppStrings.goToTheNotes
                        onTap: dialog.page.onGoToNotes()
                    }
                }
            }
        }
    }
}
