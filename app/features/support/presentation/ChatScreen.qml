pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Support

// One support chat: header, ticket strip, the messages (scrolled to the end when first shown and
// when their number changes) and the composer. A spinner until the first answer; the failure
// view with a retry.
Rectangle {
    id: screen
    objectName: "chatScreen"
    property ChatPage page

    readonly property real s: AppScale.factor
    readonly property int look: screen.page ? screen.page.look : ChatPage.Loading

    color: AppColors.paper

    Spinner {
        objectName: "chatSpinner"
        anchors.centerIn: parent
        size: 36
        color: AppColors.nautilus
        visible: screen.look === ChatPage.Loading
    }
    ErrorState {
        objectName: "chatError"
        anchors.fill: parent
        visible: screen.look === ChatPage.Failure
        message: screen.page ? screen.page.message : ""
        onRetry: screen.page.onRetry()
    }

    Item {
        anchors.fill: parent
        visible: screen.look === ChatPage.Data

        ChatHeader {
            id: header
            width: parent.width
            page: screen.page
        }
        TicketStrip {
            id: ticket
            anchors.top: header.bottom
            width: parent.width
            page: screen.page
        }
        ListView {
            id: list
            objectName: "chatMessages"
            FocusScroll.enabled: true
            anchors.top: ticket.bottom
            anchors.bottom: composer.top
            width: parent.width
            topMargin: 16 * screen.s
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 400 * screen.s
            model: screen.page ? screen.page.messages : null
            property int shownCount: -1

            delegate: MessageBubble {
                width: list.width
                page: screen.page
            }

            // A new number of messages scrolls to the end at the end of the frame; the same
            // number (a reload) keeps the place.
            // qmllint disable
            // (qmllint 6.4 takes Qt.callLater for a property that may not be a method)
            onCountChanged: Qt.callLater(list.followEnd)
            Component.onCompleted: Qt.callLater(list.followEnd)
            // qmllint enable
            function followEnd() {
                if (list.count === list.shownCount || list.count === 0)
                    return;
                const first = list.shownCount <= 0;
                list.shownCount = list.count;
                const from = list.contentY;
                list.positionViewAtEnd();
                if (first)
                    return;
                toEnd.to = list.contentY;
                list.contentY = from;
                toEnd.restart();
            }
            NumberAnimation {
                id: toEnd
                target: list
                property: "contentY"
                duration: 250
                easing.type: Easing.OutCubic
            }
        }
        ChatComposer {
            id: composer
            anchors.bottom: parent.bottom
            width: parent.width
            page: screen.page
        }
    }

    PictureViewer {
        page: screen.page
    }
}
