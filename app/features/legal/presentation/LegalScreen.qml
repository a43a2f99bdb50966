import QtQuick
import Velmora
import Velmora.Legal

// A legal document: the top bar, the title and the document in a web view without scripts, with
// a spinner until the first page has loaded. The web view exists only while the screen does.
Rectangle {
    id: screen
    property LegalPage page
    readonly property var titleStyle: AppText.sans(26, {weight: 600, color: AppColors.blackPearl})

    color: AppColors.paper

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        onBack: screen.page.onBack()
    }

    Text {
        id: title
        objectName: "legalTitle"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * AppScale.factor
        anchors.rightMargin: 20 * AppScale.factor
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: screen.page ? screen.page.title : ""
        font: screen.titleStyle.font
        color: screen.titleStyle.color
    }

    // The web view exists only while this screen does, and only where one can start.
    Loader {
        id: web
        objectName: "legalWebLoader"
        anchors.top: title.bottom
        anchors.topMargin: 12 * AppScale.factor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: screen.page !== null && screen.page.webView
        Component.onCompleted: if (web.active) web.setSource("qrc:/assets/qml/LegalWebView.qml", {"page": screen.page})
        onStatusChanged: if (web.status === Loader.Error && screen.page) screen.page.onWebViewFailed()
    }

    // Without a web view: the copy shipped with the app, as rich text (which runs no scripts).
    Flickable {
        id: copy
        objectName: "legalCopy"
        FocusScroll.enabled: true
        visible: screen.page !== null && !screen.page.webView
        anchors.fill: web
        contentWidth: width
        contentHeight: copyText.implicitHeight + 24 * AppScale.factor
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Text {
            id: copyText
            objectName: "legalCopyText"
            x: 20 * AppScale.factor
            width: copy.width - 40 * AppScale.factor
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            text: copy.visible ? screen.page.shippedCopy : ""
            font: AppText.sans(15, {color: AppColors.blackPearl}).font
            color: AppColors.blackPearl
            linkColor: AppColors.nautilus
        }
    }

    Spinner {
        objectName: "legalSpinner"
        anchors.centerIn: web
        size: 24
        visible: screen.page ? screen.page.loading : false
    }
}
