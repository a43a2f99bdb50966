import QtQuick
import Velmora
import Velmora.Notes

// The notes viewer's bar: close, contents (when there are any), the title, the page's bookmark
// (when the viewer was given a hook), the theme switch, zoom out and zoom in.
Rectangle {
    id: bar
    objectName: "pdfTopBar"
    required property PdfViewerPage page
    required property bool dark
    required property bool wide
    readonly property real s: AppScale.factor
    readonly property color ink: bar.dark ? "#E6EAF2" : AppColors.blackPearl
    readonly property var titleStyle: AppText.sans(16, {weight: 600, color: bar.ink})

    height: 64 * bar.s
    color: bar.dark ? "#0B162D" : "white"

    Row {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: 4 * bar.s
        anchors.verticalCenter: parent.verticalCenter

        PdfBarButton {
            objectName: "pdfCloseButton"
            glyph: 0xE06E
            glyphSize: 24 * bar.s
            ink: bar.ink
            label: AppStrings.close
            onTap: bar.page.onClose()
        }
        PdfBarButton {
            objectName: "pdfContentsButton"
            visible: bar.page.showContentsButton
            glyph: 0xE115
            glyphSize: 22 * bar.s
            ink: bar.ink
            label: AppStrings.contents
            onTap: bar.page.onContents(bar.wide)
        }
        Item {
            visible: !bar.page.showContentsButton
            width: 8 * bar.s
            height: 1
        }
    }

    Text {
        objectName: "pdfTitle"
        anchors.left: leading.right
        anchors.leftMargin: 4 * bar.s
        anchors.right: trailing.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.page.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: bar.titleStyle.font
        color: bar.titleStyle.color
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 4 * bar.s
        anchors.verticalCenter: parent.verticalCenter

        PdfBarButton {
            objectName: "pdfBookmarkButton"
            visible: bar.page.hasBookmarks
            glyph: bar.page.bookmarked ? 0xE51F : 0xE060
            glyphSize: 22 * bar.s
            ink: bar.ink
            label: AppStrings.bookmarkThisPage
            onTap: bar.page.onToggleBookmark()
        }
        PdfBarButton {
            objectName: "pdfThemeButton"
            glyph: bar.dark ? 0xE178 : 0xE11E
            glyphSize: 22 * bar.s
            ink: bar.ink
            label: bar.dark ? AppStrings.lightTheme : AppStrings.darkTheme
            tip: label
            onTap: bar.page.onTheme()
        }
        PdfBarButton {
            objectName: "pdfZoomOutButton"
            glyph: 0xE1B7
            glyphSize: 22 * bar.s
            ink: bar.ink
            label: AppStrings.zoomOut
            onTap: bar.page.onZoomOut()
        }
        PdfBarButton {
            objectName: "pdfZoomInButton"
            glyph: 0xE1B6
            glyphSize: 22 * bar.s
            ink: bar.ink
            label: AppStrings.zoomIn
            onTap: bar.page.onZoomIn()
        }
    }
}
