import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora
import Velmora.Payment

// The hosted checkout's modal dialog over the whole window: the website's payment page in a web
// view, and a close button. A tap outside does not close it. It shows while the checkout has a
// session, and tells the checkout it is there to be shown.
Item {
    id: host
    property HostedCheckout checkout: null
    readonly property CheckoutSession session: host.checkout ? host.checkout.session : null
    readonly property real s: AppScale.factor

    // The checkout this view is registered with; kept apart from `checkout`, which goes null when
    // the page goes before the view does.
    property HostedCheckout attached: null

    function follow() {
        if (host.attached === host.checkout)
            return;
        if (host.attached)
            host.attached.detachView();
        host.attached = host.checkout;
        if (host.attached)
            host.attached.attachView();
    }
    onCheckoutChanged: host.follow()
    Component.onCompleted: host.follow()
    Component.onDestruction: if (host.attached) host.attached.detachView()
    // Each checkout gets a web view of its own.
    onSessionChanged: {
        if (host.session)
            web.setSource("qrc:/assets/qml/CheckoutWebView.qml", {"session": host.session});
        else
            web.source = "";
    }

    Popup {
        id: dialog
        objectName: "checkoutDialog"
        parent: T.Overlay.overlay
        modal: true
        dim: true
        closePolicy: Popup.NoAutoClose
        focus: true
        visible: host.session !== null
        padding: 0
        width: Math.max(0, Math.min(560 * host.s, (parent ? parent.width : 0) - 64 * host.s))
        height: Math.max(0, Math.min(760 * host.s, (parent ? parent.height : 0) - 64 * host.s))
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0

        T.Overlay.modal: Rectangle {
            color: AppColors.scrim
        }
        background: Rectangle {
            radius: 24 * host.s
            color: AppColors.paper
        }

        // The content goes in as the popup's children: a content item with ids is not deferred.
        // The web page takes the focus as it opens; Tab goes between it and the close button, and
        // Escape is the close button.
        OverlayScope {
            objectName: "checkoutKeys"
            anchors.fill: parent
            clip: true
            open: dialog.visible
            primary: web.item as Item
            onCloseRequested: if (host.session) host.session.closePressed()

            Loader {
                id: web
                objectName: "checkoutWebLoader"
                anchors.fill: parent
                // Inside the rounded corners: the view itself cannot be clipped to them.
                anchors.margins: 7 * host.s
                onStatusChanged: if (web.status === Loader.Error && host.session) host.session.webViewFailed()
            }

            // The web page takes every key it is given, Escape included, and hands none back: the
            // dialog's Escape is a shortcut, which comes before the page.
            Shortcut {
                sequence: "Esc"
                enabled: dialog.visible
                onActivated: if (host.session) host.session.closePressed()
            }

            Rectangle {
                objectName: "checkoutClose"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 8 * host.s
                anchors.rightMargin: 8 * host.s
                width: 40 * host.s
                height: width
                radius: width / 2
                color: AppColors.paper
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: AppStrings.closePaymentPage
                Keys.onReturnPressed: host.session.closePressed()
                Keys.onEnterPressed: host.session.closePressed()
                Keys.onSpacePressed: host.session.closePressed()

                Text {
                    anchors.centerIn: parent
                    text: ViewKit.glyph(0xE1B2)
                    font.family: "Lucide"
                    font.pixelSize: Math.max(1, Math.round(24 * host.s))
                    color: AppColors.blackPearl
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: host.session.closePressed()
                }
                FocusRing {
                    controlRadius: parent.radius
                }
            }
        }
    }
}
