pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.ForYou

// The featured revision item: a card over its art with the "used by" pill, the coin badge, the
// title, the course line and the duration. Placed on the canvas's own coordinates (x from 56,
// y from 614), as wide as the column.
Item {
    id: card
    required property var item
    required property color ink
    readonly property real s: AppScale.factor
    readonly property real edge: width
    // A title of three lines or more moves the lines under it down.
    readonly property real below: Math.max(0, titleRow.y + titleRow.height - 700)

    signal tap

    height: 614 + 142 * s

    ForYouAction {
        objectName: "revisionCard0"
        x: 56
        y: 614
        width: card.edge - 72
        height: 142 * card.s
        ringRadius: 15 * card.s
        label: card.item.title || ""
        onTap: card.tap()
        EssentialsCardArt {
            anchors.fill: parent
        }
    }
    PaletteSvg {
        x: card.edge - 53
        y: 628
        width: 24 * card.s
        height: 24 * card.s
        asset: "assets/svg/fy_coin_bg.svg"
    }
    FyGlyph {
        objectName: "essentialsCoin"
        x: card.edge - 48.68
        y: 632.32
        size: 15.36 * card.s
        code: 0xE097
        // The coin's disc stays white in both palettes: the dark palette's light ink would vanish on it.
        color: AppColors.isDark ? AppColors.onFill("white") : AppColors.blackPearl
    }
    Rectangle {
        visible: (card.item.usedBy !== undefined ? card.item.usedBy : -1) >= 0
        x: 70
        y: 628
        width: 60 * card.s
        height: 20 * card.s
        radius: 10 * card.s
        color: AppColors.chipGray
    }
    Repeater {
        model: (card.item.usedBy !== undefined && card.item.usedBy >= 0) ? card.item.avatars : []
        delegate: Rectangle {
            id: avatar
            required property string modelData
            required property int index
            x: [74, 82, 89][index]
            y: 631
            width: 14 * card.s
            height: 14 * card.s
            radius: width / 2
            color: "white"
            SourceImage {
                anchors.centerIn: parent
                size: 13 * card.s
                source: avatar.modelData
                fallback: "assets/images/default_avatar.jpg"
            }
        }
    }
    FyText {
        visible: (card.item.usedBy !== undefined ? card.item.usedBy : -1) >= 0
        x: 103 * card.s + 1
        y: 629
        text: card.item.usedBy !== undefined ? String(card.item.usedBy) : ""
        st: AppText.sans(14, {weight: 600, ls: -0.7, color: AppColors.blackPearl})
    }
    Row {
        id: titleRow
        x: 70
        y: 655
        width: 150 * card.s
        spacing: 4 * card.s
        FyGlyph {
            // Beside the first line of a title that wraps.
            y: (titleText.implicitHeight / Math.max(1, titleText.lineCount) - height) / 2
            size: 16 * card.s
            code: 0xE0CC
            color: card.ink
        }
        FyText {
            id: titleText
            objectName: "essentialsTitle"
            width: parent.width - 20 * card.s
            wrapMode: Text.Wrap
            text: card.item.title || ""
            st: AppText.sans(18, {weight: 600, color: card.ink})
        }
    }
    FyGlyph {
        x: 70
        y: 704 + card.below
        size: 14 * card.s
        code: 0xE0E9
        color: card.ink
    }
    FyText {
        x: 90
        y: 702 + card.below
        text: card.item.courseLine || ""
        st: AppText.sans(12, {weight: 300, color: card.ink})
    }
    FyText {
        x: 71
        y: 720 + card.below
        text: card.item.duration || ""
        st: AppText.sans(12, {weight: 300, color: card.ink})
    }
}
