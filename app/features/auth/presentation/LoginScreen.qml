import QtQuick
import Velmora
import Velmora.Auth

// The login screen: the hero beside (wide) or above (narrow) the sign-in panel, the red error
// band, and the device sheets over everything. Every decision is the page's.
Rectangle {
    id: screen
    property LoginPage page

    readonly property bool wide: width >= 840
    readonly property bool failed: screen.page !== null && screen.page.errorMessage.length > 0

    color: AppColors.paper

    // Everything below the device sheets, which disable it while one is up.
    Item {
        id: below
        objectName: "belowSheets"
        anchors.fill: parent

        // The hero's place: the left half (wide) or the space above the panel (narrow).
        Item {
            id: heroPlace
            objectName: "heroPlace"
            x: 0
            y: 0
            width: screen.wide ? screen.width / 2 : screen.width
            height: screen.wide ? screen.height : Math.max(0, panelArea.y)
            clip: true

            LoginHero {
                anchors.fill: parent
                dotsBottom: screen.failed ? 28.8 : 32.8
            }
        }

        // Narrow: the panel sits above the band at the bottom; wide: centred in the right half.
        Item {
            id: panelArea
            objectName: "panelArea"
            readonly property real margin: (screen.failed ? 20 : 40) * AppScale.factor
            x: screen.wide ? screen.width / 2 : 0
            width: screen.wide ? screen.width / 2 : screen.width
            height: screen.wide ? screen.height - (screen.failed ? band.height : 0)
                                : panel.height + 2 * margin
            y: screen.wide ? 0 : screen.height - height - (screen.failed ? band.height : 0)

            SignInPanel {
                id: panel
                page: screen.page
                width: Math.min(440 * AppScale.factor, panelArea.width - 48 * AppScale.factor)
                anchors.horizontalCenter: parent.horizontalCenter
                y: screen.wide ? (panelArea.height - height) / 2 : panelArea.margin
            }
        }

        // The failure's message across the bottom of the right half (wide) or of the window.
        Rectangle {
            id: band
            objectName: "errorBand"
            visible: screen.failed
            x: screen.wide ? screen.width / 2 : 0
            width: screen.wide ? screen.width / 2 : screen.width
            height: bandText.implicitHeight + 32 * AppScale.factor
            anchors.bottom: parent.bottom
            color: AppColors.hauteCouture

            Text {
                id: bandText
                objectName: "errorText"
                readonly property var st: AppText.sans(15, {color: "#FFFFFF", lh: 20, weight: 500})
                x: 24 * AppScale.factor
                y: 16 * AppScale.factor
                width: parent.width - 48 * AppScale.factor
                text: screen.page ? screen.page.errorMessage : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: st.font
                color: st.color
            }
        }
    }

    DeviceSheets {
        id: sheets
        anchors.fill: parent
        page: screen.page
        covers: below
    }
}
