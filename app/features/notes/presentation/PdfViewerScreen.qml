pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Notes

// The notes viewer: the bar over the document column; the contents docked at the left on a wide
// window, a drawer over everything on a narrow one; the page counter, the scroll thumb with its
// topic, the covers of a preview, the loading and failure views and the link dialog.
Item {
    id: screen
    objectName: "pdfViewerScreen"
    property PdfViewerPage page

    readonly property real s: AppScale.factor
    readonly property bool dark: AppColors.isDark
    readonly property bool wide: Adaptive.isWide
    readonly property bool ready: screen.page && screen.page.status === PdfViewerPage.Ready
    readonly property var counterStyle: AppText.sans(13, {weight: 600, color: screen.dark ? "#0E1830" : "white"})
    readonly property var errorStyle: AppText.sans(15, {weight: 300, color: ViewKit.withAlpha(screen.dark ? "#E6EAF2" : AppColors.blackPearl, 0.7)})

    // No background of its own: the bar, the docked contents and the document area cover the
    // whole screen, and the document area's own background is the one under the pages. Each
    // full-window layer is drawn again on every frame of a scroll, so none is drawn unseen.

    PdfTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        page: screen.page
        dark: screen.dark
        wide: screen.wide
    }

    // The docked contents: its width follows the side panel's flag; the panel keeps its own width
    // and is cut while the width moves. Only the flag's flips move it: the panel stands open at
    // once when the screen first shows on a wide window or the window grows wide.
    Item {
        id: dock
        property real openWidth: screen.page.sidePanelOpen ? 300 : 0
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: screen.wide ? dock.openWidth : 0
        visible: screen.wide && width > 0
        clip: true
        Behavior on openWidth {
            NumberAnimation {
                duration: 220
                easing.type: Easing.OutCubic
            }
        }
        PdfContentsPanel {
            objectName: "pdfDockedContents"
            height: parent.height
            page: screen.page
            dark: screen.dark
            docked: true
            live: screen.wide
            onClosed: screen.page.onCollapseSidePanel()
        }
    }

    Item {
        id: viewer
        objectName: "pdfViewerArea"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: dock.visible ? dock.right : parent.left
        anchors.right: parent.right
        clip: true

        Rectangle {
            anchors.fill: parent
            color: screen.dark ? "#070F20" : AppColors.openBook
        }

        Flickable {
            id: column
            objectName: "pdfPages"
            anchors.fill: parent
            visible: screen.ready
            contentWidth: screen.page.contentWidth
            contentHeight: screen.page.contentHeight
            flickableDirection: Flickable.AutoFlickIfNeeded
            boundsBehavior: Flickable.StopAtBounds
            focus: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Document
            Accessible.name: screen.page.title

            function report() {
                screen.page.onViewChanged(column.contentX, column.contentY, column.width, column.height);
            }
            function scrollBy(dy: real) {
                column.contentY = Math.max(0, Math.min(column.contentHeight - column.height, column.contentY + dy));
            }
            function scrollSideways(dx: real) {
                column.contentX = Math.max(0, Math.min(column.contentWidth - column.width, column.contentX + dx));
            }
            onContentXChanged: column.report()
            onContentYChanged: column.report()
            onWidthChanged: column.report()
            onHeightChanged: column.report()
            Component.onCompleted: column.report()
            // Arrows a line, Page Up and Page Down (and Space) most of a screen, Home and End to the
            // document's ends; Left and Right move a zoomed page sideways.
            Keys.onUpPressed: column.scrollBy(-48 * screen.s)
            Keys.onDownPressed: column.scrollBy(48 * screen.s)
            Keys.onLeftPressed: column.scrollSideways(-48 * screen.s)
            Keys.onRightPressed: column.scrollSideways(48 * screen.s)
            Keys.onPressed: event => {
                event.accepted = true;
                if (event.key === Qt.Key_PageDown || event.key === Qt.Key_Space)
                    column.scrollBy(column.height * 0.9);
                else if (event.key === Qt.Key_PageUp)
                    column.scrollBy(-column.height * 0.9);
                else if (event.key === Qt.Key_Home)
                    column.scrollBy(-column.contentHeight);
                else if (event.key === Qt.Key_End)
                    column.scrollBy(column.contentHeight);
                else
                    event.accepted = false;
            }

            NumberAnimation {
                id: moveX
                target: column
                property: "contentX"
                duration: 200
                easing.type: Easing.InOutCubic
            }
            NumberAnimation {
                id: moveY
                target: column
                property: "contentY"
                duration: 200
                easing.type: Easing.InOutCubic
            }
            Connections {
                target: screen.page
                function onScrollRequested(x: real, y: real, animated: bool) {
                    moveX.stop();
                    moveY.stop();
                    if (animated) {
                        moveX.to = x;
                        moveY.to = y;
                        moveX.start();
                        moveY.start();
                    } else {
                        column.contentX = x;
                        column.contentY = y;
                    }
                }
            }

            Repeater {
                model: screen.page.pages
                delegate: Item {
                    id: slot
                    required property int pageNumber
                    required property rect pageRect
                    required property bool covered
                    objectName: "pdfPage" + slot.pageNumber
                    x: slot.pageRect.x
                    y: slot.pageRect.y
                    width: slot.pageRect.width
                    height: slot.pageRect.height

                    // The light mode's drop shadow. Only its band beyond the page's right and
                    // bottom edges shows, so only a band as wide as its spread is drawn: a filled
                    // shadow under the whole page would be blended on every frame of a scroll.
                    Rectangle {
                        visible: !screen.dark
                        x: 2 * screen.s - 2 * screen.s
                        y: 2 * screen.s - 2 * screen.s
                        width: parent.width + 4 * screen.s
                        height: parent.height + 4 * screen.s
                        radius: 4 * screen.s
                        color: "transparent"
                        border.width: 4 * screen.s
                        border.color: Qt.rgba(0, 0, 0, 0.2)
                    }
                    PdfPageItem {
                        objectName: "pdfPageImage" + slot.pageNumber
                        anchors.fill: parent
                        cache: screen.page.renderer
                        page: slot.pageNumber
                        dark: screen.dark
                        visible: !slot.covered
                        onDrawnChanged: if (drawn)
                            screen.page.onPageDrawn()
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !slot.covered
                        onClicked: mouse => screen.page.onPageTapped(slot.pageNumber, mouse.x, mouse.y)
                    }
                    PdfPageCover {
                        anchors.fill: parent
                        visible: slot.covered
                        dark: screen.dark
                        secondSessional: screen.page.secondSessional
                        // The part of the page in view, above the page counter.
                        shownTop: column.contentY - slot.y
                        shownBottom: column.contentY + column.height - slot.y - (pageCounter.visible ? viewer.height - pageCounter.y + 8 * screen.s : 0)
                    }
                }
            }
        }

        // The document's ring, just inside the pane, which clips.
        FocusRing {
            target: column
            inset: 2
        }

        PdfTopicThumb {
            id: thumb
            objectName: "pdfScrollThumb"
            readonly property real travel: viewer.height - thumb.height - 4
            readonly property real fraction: column.contentHeight > column.height ? column.contentY / (column.contentHeight - column.height) : 0
            visible: screen.ready && column.contentHeight > column.height
            anchors.right: parent.right
            anchors.rightMargin: 2
            y: 2 + thumb.fraction * thumb.travel
            dark: screen.dark
            scrolling: screen.page.scrolling || thumbDrag.pressed
            // The contents can arrive after the document: the tag follows them.
            readonly property int entryCount: screen.page.entries.length
            topic: screen.ready && thumb.entryCount > 0 ? screen.page.topicAt(screen.page.pageAtY(thumb.fraction * screen.page.contentHeight)) : ""

            MouseArea {
                id: thumbDrag
                anchors.fill: parent
                preventStealing: true
                property real grab: 0
                onPressed: mouse => thumbDrag.grab = mouse.y
                onPositionChanged: mouse => {
                    const top = thumb.y + mouse.y - thumbDrag.grab - 2;
                    const f = Math.max(0, Math.min(1, top / thumb.travel));
                    column.contentY = f * (column.contentHeight - column.height);
                }
            }
        }

        Rectangle {
            id: pageCounter
            objectName: "pdfPageCounter"
            visible: screen.ready && screen.page.pageCount > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16 * screen.s
            width: counter.implicitWidth + 24 * screen.s
            height: counter.implicitHeight + 12 * screen.s
            radius: height / 2
            color: screen.dark ? "#E6EAF2" : AppColors.nautilus
            Text {
                id: counter
                objectName: "pdfPageCounterText"
                anchors.centerIn: parent
                text: screen.page.currentPage + " / " + screen.page.pageCount
                textFormat: Text.PlainText
                font: screen.counterStyle.font
                color: screen.counterStyle.color
            }
        }

        Spinner {
            objectName: "pdfSpinner"
            anchors.centerIn: parent
            size: 24
            color: screen.dark ? "#0E1830" : "white"
            visible: screen.page.status === PdfViewerPage.Loading
        }

        Text {
            objectName: "pdfError"
            visible: screen.page.status === PdfViewerPage.Failed
            anchors.centerIn: parent
            width: Math.min(parent.width - 48 * screen.s, 420 * screen.s)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: AppStrings.weCouldnTOpenThisDocument
            textFormat: Text.PlainText
            font: screen.errorStyle.font
            color: screen.errorStyle.color
        }
    }

    // The narrow window's drawer, over everything, bar included.
    Rectangle {
        id: scrim
        objectName: "pdfScrim"
        anchors.fill: parent
        visible: !screen.wide && opacity > 0
        color: AppColors.scrim
        opacity: screen.page.drawerOpen ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 220
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: screen.page.drawerOpen
            onClicked: screen.page.onCloseDrawer()
        }
    }
    PdfContentsPanel {
        id: drawer
        objectName: "pdfDrawer"
        visible: !screen.wide && x > -width - 24 * screen.s
        height: parent.height
        x: screen.page.drawerOpen ? 0 : -(300 + 24 * screen.s)
        Behavior on x {
            NumberAnimation {
                duration: 260
                easing.type: Easing.OutCubic
            }
        }
        page: screen.page
        dark: screen.dark
        docked: false
        live: !screen.wide
        onClosed: screen.page.onCloseDrawer()
    }

    PdfLinkDialog {
        anchors.fill: parent
        visible: screen.page.pendingLink !== ""
        link: screen.page.pendingLink
        onAnswered: open => screen.page.onLinkAnswered(open)
    }
}
