import QtQuick
import Velmora
import Velmora.Auth

// The sign-up screen: the hero beside (wide) or at the top of (narrow) a scrollable form. The
// fields keep their own text; every edit is handed to the page.
Rectangle {
    id: screen
    property SignUpPage page

    readonly property bool wide: width >= 840
    readonly property real s: AppScale.factor
    readonly property bool submitting: screen.page !== null && screen.page.submitting

    color: AppColors.paper
    Component.onCompleted: if (screen.page) screen.page.readInviteOnce()

    LoginHero {
        objectName: "wideHero"
        visible: screen.wide
        width: screen.width / 2
        height: screen.height
        dotsBottom: 28.8
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        FocusScroll.enabled: true
        x: screen.wide ? screen.width / 2 : 0
        width: screen.wide ? screen.width / 2 : screen.width
        height: screen.height
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroller.width

            LoginHero {
                objectName: "narrowHero"
                visible: !screen.wide
                width: parent.width
                height: Math.max(300, Math.min(404, screen.height - 488))
                dotsBottom: 28.8
            }

            Item {
                width: parent.width
                height: Math.max(form.height + 64 * screen.s,
                                 screen.wide ? scroller.height : 0)

                SignUpForm {
                    id: form
                    objectName: "signUpForm"
                    page: screen.page
                    width: Math.min(480 * screen.s, parent.width - 48 * screen.s)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: screen.wide ? Math.max(32 * screen.s, (parent.height - height) / 2) : 32 * screen.s
                }
            }
        }
    }
}
