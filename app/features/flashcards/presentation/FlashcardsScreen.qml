pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Flashcards

// The flash-card drill: the top row (close, title, counter) and the round's progress, then one
// card at a time that turns to its answer, the marks, and after the round the summary. Every
// control is reachable with Tab and pressed with Enter or Space; the card turns the same way.
Rectangle {
    id: screen
    objectName: "flashcardsScreen"
    property FlashcardsPage page

    readonly property real s: AppScale.factor
    readonly property int body: screen.page ? screen.page.body : FlashcardsPage.Empty
    readonly property var titleStyle: AppText.sans(18, {weight: 600, color: AppColors.blackPearl})
    readonly property var counterStyle: AppText.sans(14, {weight: 600, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var emptyStyle: AppText.sans(16, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    readonly property var roundStyle: AppText.sans(13, {weight: 600, color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    readonly property var hintLineStyle: AppText.sans(14, {weight: 600, color: AppColors.blackPearl})
    readonly property var summaryTitleStyle: AppText.display(28, {weight: 700, lh: 36, color: AppColors.blackPearl})
    readonly property var summaryLineStyle: AppText.sans(16, {weight: 300, lh: 24, color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    color: AppColors.openBook

    Item {
        id: topRow
        width: parent.width
        height: 64 * screen.s

        TopBarButton {
            objectName: "flashcardsClose"
            x: 8 * screen.s
            anchors.verticalCenter: parent.verticalCenter
            glyph: 0xE1B2
            glyphSize: 24 * screen.s
            label: AppStrings.close
            onTap: screen.page.onClose()
        }
        Text {
            objectName: "flashcardsTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * 64 * screen.s
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: screen.page ? screen.page.title : ""
            textFormat: Text.PlainText
            font: screen.titleStyle.font
            color: screen.titleStyle.color
        }
        Text {
            objectName: "flashcardsCounter"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 64 * screen.s
            horizontalAlignment: Text.AlignHCenter
            text: screen.page ? screen.page.counter : ""
            textFormat: Text.PlainText
            font: screen.counterStyle.font
            color: screen.counterStyle.color
        }
    }

    Rectangle {
        id: track
        objectName: "flashcardsProgress"
        anchors.top: topRow.bottom
        x: 24 * screen.s
        width: parent.width - 48 * screen.s
        height: 6 * screen.s
        radius: 3 * screen.s
        color: ViewKit.lerp(AppColors.openBook, AppColors.blackPearl, 0.08)
        Rectangle {
            objectName: "flashcardsProgressFill"
            width: track.width * (screen.page ? screen.page.progress : 1)
            height: parent.height
            radius: parent.radius
            color: AppColors.blackPearl
        }
    }

    Item {
        id: bodyArea
        anchors.top: track.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Text {
            objectName: "flashcardsEmpty"
            visible: screen.body === FlashcardsPage.Empty
            anchors.fill: parent
            anchors.margins: 24 * screen.s
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: AppStrings.thereAreNoFlashcardsForThis
            textFormat: Text.PlainText
            font: screen.emptyStyle.font
            color: screen.emptyStyle.color
        }

        // The card view.
        Item {
            id: cardView
            readonly property bool revisiting: screen.page !== null && screen.page.revisiting
            visible: screen.body === FlashcardsPage.Card
            anchors.fill: parent
            anchors.margins: 24 * screen.s

            // Kept at its own height; the card starts below it only while it shows.
            Text {
                id: roundLine
                objectName: "flashcardsRoundLine"
                visible: cardView.revisiting
                width: parent.width
                text: screen.page ? AppStrings.roundCardsYouMissed(screen.page.round) : ""
                textFormat: Text.PlainText
                font: screen.roundStyle.font
                color: screen.roundStyle.color
            }

            Item {
                id: card
                objectName: "flashcard"
                property real turn: 0
                property string key: ""
                anchors.top: parent.top
                anchors.topMargin: cardView.revisiting ? roundLine.height + 10 * screen.s : 0
                anchors.bottom: actions.top
                anchors.bottomMargin: 16 * screen.s
                width: parent.width
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: screen.page ? (screen.page.flipped ? screen.page.back : screen.page.front) : ""
                Keys.onReturnPressed: screen.page.onTapCard()
                Keys.onEnterPressed: screen.page.onTapCard()
                Keys.onSpacePressed: screen.page.onTapCard()

                // Towards the answer while flipped, back otherwise; a new card of a new key starts
                // unturned, without animating.
                function follow() {
                    const to = screen.page.flipped ? 1 : 0;
                    if (card.key !== screen.page.cardKey) {
                        card.key = screen.page.cardKey;
                        turning.stop();
                        card.turn = to;
                    } else if (card.turn !== to || turning.running) {
                        turning.stop();
                        turning.from = card.turn;
                        turning.to = to;
                        turning.start();
                    }
                }
                NumberAnimation {
                    id: turning
                    target: card
                    property: "turn"
                    duration: 380
                    easing.type: Easing.InOutCubic
                }
                Connections {
                    target: screen.page
                    function onStateChanged() {
                        card.follow();
                    }
                }
                Component.onCompleted: if (screen.page) card.follow()

                transform: Rotation {
                    origin.x: card.width / 2
                    origin.y: card.height / 2
                    axis.x: 0
                    axis.y: 1
                    axis.z: 0
                    angle: card.turn * 180
                }

                CardFace {
                    objectName: "cardFront"
                    anchors.fill: parent
                    visible: card.turn <= 0.5
                    back: false
                    text: screen.page ? screen.page.front : ""
                    hint: screen.page && screen.page.hintShown ? screen.page.hint : ""
                }
                CardFace {
                    objectName: "cardBack"
                    anchors.fill: parent
                    visible: card.turn > 0.5
                    back: true
                    text: screen.page ? screen.page.back : ""
                    transform: Rotation {
                        origin.x: card.width / 2
                        axis.x: 0
                        axis.y: 1
                        axis.z: 0
                        angle: 180
                    }
                }
                FocusRing {
                    radius: 28 * screen.s
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: screen.page.onTapCard()
                }
            }

            Column {
                id: actions
                anchors.bottom: parent.bottom
                width: parent.width

                Row {
                    visible: screen.page !== null && screen.page.flipped
                    width: parent.width
                    spacing: 12 * screen.s
                    PillButton {
                        objectName: "revisitButton"
                        width: (parent.width - parent.spacing) / 2
                        outlined: true
                        label: AppStrings.revisit
                        onTap: screen.page.onAnswer(false)
                    }
                    PillButton {
                        objectName: "gotItButton"
                        width: (parent.width - parent.spacing) / 2
                        fill: AppColors.blackPearl
                        label: AppStrings.gotIt
                        onTap: screen.page.onAnswer(true)
                    }
                }

                Item {
                    visible: screen.page !== null && screen.page.offersHint
                    width: parent.width
                    height: hintLine.height + 14 * screen.s
                    Row {
                        id: hintLine
                        objectName: "showHint"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8 * screen.s
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: AppStrings.showAHint
                        Keys.onReturnPressed: screen.page.onShowHint()
                        Keys.onEnterPressed: screen.page.onShowHint()
                        Keys.onSpacePressed: screen.page.onShowHint()
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: ViewKit.glyph(0xE1C2)
                            font.family: "Lucide"
                            font.pixelSize: Math.max(1, Math.round(18 * screen.s))
                            color: AppColors.blackPearl
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: AppStrings.showAHint
                            textFormat: Text.PlainText
                            font: screen.hintLineStyle.font
                            color: screen.hintLineStyle.color
                        }
                        TapHandler {
                            onTapped: screen.page.onShowHint()
                        }
                    }
                    // Beside the row, not in it: a row lays out its children and refuses anchored ones.
                    FocusRing {
                        target: hintLine
                        radius: 6 * screen.s
                    }
                }

                PillButton {
                    objectName: "flipButton"
                    visible: screen.page !== null && !screen.page.flipped
                    width: parent.width
                    outlined: true
                    label: AppStrings.flipCard
                    onTap: screen.page.onFlip()
                }
            }
        }

        // The summary after the round's last card.
        Item {
            id: summary
            objectName: "flashcardsSummary"
            visible: screen.body === FlashcardsPage.Summary
            readonly property bool allKnown: screen.page !== null && screen.page.missed === 0
            anchors.fill: parent
            anchors.leftMargin: 24 * screen.s
            anchors.rightMargin: 24 * screen.s
            anchors.bottomMargin: 24 * screen.s

            Column {
                id: summaryBody
                width: parent.width
                y: Math.max(0, (summaryButtons.y - summaryBody.implicitHeight) / 2)

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96 * screen.s
                    height: width
                    radius: width / 2
                    color: AppColors.nautilus
                    Text {
                        objectName: "summaryIcon"
                        anchors.centerIn: parent
                        text: ViewKit.glyph(summary.allKnown ? 0xE06C : 0xE148)
                        font.family: "Lucide"
                        font.pixelSize: Math.max(1, Math.round(44 * screen.s))
                        color: "white"
                    }
                }
                Item {
                    width: 1
                    height: 26 * screen.s
                }
                Text {
                    objectName: "summaryTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: summary.allKnown ? AppStrings.youVeGotThemAll : AppStrings.niceRound
                    textFormat: Text.PlainText
                    font: screen.summaryTitleStyle.font
                    color: screen.summaryTitleStyle.color
                    lineHeight: screen.summaryTitleStyle.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
                Item {
                    width: 1
                    height: 8 * screen.s
                }
                Text {
                    objectName: "summaryLine"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: !screen.page ? "" : summary.allKnown
                        ? AppStrings.cardsKnownAll(screen.page.known, screen.page.deckSize)
                        : AppStrings.cardsKnownSome(screen.page.known, screen.page.missed)
                    textFormat: Text.PlainText
                    font: screen.summaryLineStyle.font
                    color: screen.summaryLineStyle.color
                    lineHeight: screen.summaryLineStyle.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
            }

            Column {
                id: summaryButtons
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 12 * screen.s

                PillButton {
                    objectName: "revisitCardsButton"
                    visible: !summary.allKnown
                    width: parent.width
                    fill: AppColors.blackPearl
                    label: screen.page ? AppStrings.revisitCards(screen.page.missed) : ""
                    onTap: screen.page.onRevisitMissed()
                }
                PillButton {
                    objectName: summary.allKnown ? "doneButton" : "startOverButton"
                    width: parent.width
                    outlined: true
                    label: summary.allKnown ? AppStrings.done : AppStrings.startOver
                    onTap: summary.allKnown ? screen.page.onClose() : screen.page.onStartOver()
                }
            }
        }
    }
}
