pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Notes

// The contents of the notes viewer, docked beside the document or as a drawer: a header with its
// close button, then every entry (indented by level, the row of the reading position marked), or
// a note that the document has none. A row jumps to its page.
Rectangle {
    id: panel
    required property PdfViewerPage page
    required property bool dark
    required property bool docked
    // Whether the panel can show at this window width: its rows are made only then.
    required property bool live
    readonly property real s: AppScale.factor
    readonly property color ink: panel.dark ? "#E6EAF2" : AppColors.blackPearl
    readonly property var headingStyle: AppText.display(22, {weight: 700, color: panel.ink})
    readonly property var emptyStyle: AppText.sans(14, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var pageStyle: AppText.sans(13, {weight: 500, color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)})
    // The rows' titles: a chapter, a section, and the section the reading position is in.
    readonly property var chapterStyle: AppText.sans(15, {weight: 600, color: panel.ink})
    readonly property var sectionStyle: AppText.sans(14, {weight: 400, color: panel.ink})
    readonly property var currentSectionStyle: AppText.sans(14, {weight: 600, color: panel.ink})
    signal closed

    width: 300
    color: panel.dark ? "#0B162D" : "white"
    radius: panel.docked ? 0 : 24 * panel.s

    // The drawer rounds only its right corners.
    Rectangle {
        visible: !panel.docked
        width: parent.radius
        height: parent.height
        color: parent.color
    }
    Rectangle {
        visible: panel.docked
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: ViewKit.withAlpha(panel.ink, 0.12)
    }

    Item {
        id: header
        width: parent.width
        height: 64 * panel.s

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 20 * panel.s
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: AppStrings.contents
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: panel.headingStyle.font
            color: panel.headingStyle.color
        }
        PdfBarButton {
            id: closeButton
            objectName: panel.docked ? "pdfCollapseContents" : "pdfCloseDrawer"
            anchors.right: parent.right
            anchors.rightMargin: 8 * panel.s
            anchors.verticalCenter: parent.verticalCenter
            glyph: panel.docked ? 0xE21C : 0xE1B2
            glyphSize: 22 * panel.s
            ink: panel.ink
            label: panel.docked ? AppStrings.collapseContents : AppStrings.close
            tip: panel.docked ? AppStrings.collapseContents : ""
            onTap: panel.closed()
        }
    }

    Text {
        objectName: "pdfNoContents"
        visible: list.count === 0
        anchors.top: header.bottom
        x: 20 * panel.s
        width: parent.width - 40 * panel.s
        text: AppStrings.thisDocumentHasNoContentsList
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: panel.emptyStyle.font
        color: panel.emptyStyle.color
    }

    ListView {
        id: list
        objectName: panel.docked ? "pdfContentsList" : "pdfDrawerList"
        FocusScroll.enabled: true
        // Going to an entry marks another row as the reading position.
        FocusKeeper.enabled: true
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: panel.live ? panel.page.entries : []
        bottomMargin: 24 * panel.s
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            readonly property bool current: row.index === panel.page.currentEntry
            readonly property var titleStyle: row.modelData.level === 0 ? panel.chapterStyle : row.current ? panel.currentSectionStyle : panel.sectionStyle
            objectName: "pdfContentsRow" + row.index
            width: list.width
            height: Math.max(title.implicitHeight, number.implicitHeight) + 24 * panel.s
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.title
            Keys.onReturnPressed: panel.page.onGoTo(row.index)
            Keys.onEnterPressed: panel.page.onGoTo(row.index)
            Keys.onSpacePressed: panel.page.onGoTo(row.index)
            onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(row.index, ListView.Contain)

            Rectangle {
                anchors.fill: parent
                color: row.current ? (panel.dark ? "#070F20" : AppColors.openBook) : "transparent"
            }
            Text {
                id: title
                x: (20 + 16 * row.modelData.level) * panel.s
                y: 12 * panel.s
                width: number.x - 12 * panel.s - x
                text: row.modelData.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: row.titleStyle.font
                color: row.titleStyle.color
            }
            Text {
                id: number
                x: row.width - 20 * panel.s - width
                y: 12 * panel.s
                text: row.modelData.page
                textFormat: Text.PlainText
                font: panel.pageStyle.font
                color: panel.pageStyle.color
            }
            FocusRing {
                inset: 2 * panel.s
                border.color: panel.ink
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: panel.page.onGoTo(row.index)
            }
        }
    }
}
