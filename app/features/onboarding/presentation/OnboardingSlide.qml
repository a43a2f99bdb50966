import QtQuick
import Velmora
import Velmora.Onboarding

// One onboarding slide, wide (from 700 logical pixels: art left, texts right) or narrow (art band
// on top, texts below, everything moved up in windows shorter than the design's 892 × scale).
Rectangle {
    id: slide
    required property OnboardingPage page
    property int slideIndex: 0
    property real bottomInset: 0
    signal next
    signal start

    readonly property real k: AppScale.factor
    readonly property var art: page.art(slideIndex)
    readonly property bool wide: page.isWide(width)
    readonly property real t: page.shortfall(k, height, bottomInset)
    readonly property color ink: AppColors.blackPearl

    // Line heights are the design's pixels (Text.FixedHeight): Qt's proportional mode would scale
    // the font's own line spacing, which is taller than its size.
    readonly property var titleStyle: AppText.sans(24, {weight: 700, lh: 32.4, color: ink})
    readonly property var textStyle: AppText.sans(18, {lh: 30.6, color: ink})
    readonly property var footStyle: AppText.sans(12, {lh: wide ? 14 : 12, color: ViewKit.withAlpha(ink, 0.5)})

    readonly property string titleMarkup: {
        if (slideIndex === 0)
            return ViewKit.markup(AppStrings.notesImportantQuestionsCheatsheets);
        return ViewKit.markup(AppStrings.earnMudrasByLearningWeGive)
            + "<span style=\"color:" + ViewKit.withAlpha(ink, 0.3) + "\">*</span>.";
    }
    readonly property string body: slideIndex === 0 ? AppStrings.everythingToGetYouPreparedFor
                                                    : AppStrings.mudrasAreAFormOfVirtual

    color: AppColors.paper
    clip: true

    // Wide: two equal halves.
    Item {
        objectName: "wideLayout"
        visible: slide.wide
        anchors.fill: parent

        Rectangle {
            width: parent.width / 2
            height: parent.height
            color: slide.art.band
            Image {
                anchors.fill: parent
                anchors.margins: 32 * slide.k
                source: slide.wide ? ViewKit.assetUrl(slide.art.asset) : ""
                fillMode: Image.PreserveAspectFit
            }
        }
        Column {
            x: parent.width / 2 + (parent.width / 2 - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(420 * slide.k, parent.width / 2 - 48 * slide.k)

            OnboardingDots {
                current: slide.slideIndex
                otherColor: ViewKit.withAlpha(slide.ink, 0.2)
            }
            Item { width: 1; height: 28 * slide.k }
            Text {
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: slide.titleMarkup
                font: slide.titleStyle.font
                color: slide.titleStyle.color
                lineHeight: slide.titleStyle.lineHeight * slide.titleStyle.fontSize
                lineHeightMode: Text.FixedHeight
                width: parent.width
            }
            Item { width: 1; height: 16 * slide.k }
            Text {
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: slide.body
                font: slide.textStyle.font
                color: slide.textStyle.color
                lineHeight: slide.textStyle.lineHeight * slide.textStyle.fontSize
                lineHeightMode: Text.FixedHeight
                width: parent.width
            }
            Item { visible: slide.slideIndex === 1; width: 1; height: 16 * slide.k }
            Text {
                visible: slide.slideIndex === 1
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: AppStrings.mudrasCanBePromotionalOrEffort
                font: slide.footStyle.font
                color: slide.footStyle.color
                lineHeight: slide.footStyle.lineHeight * slide.footStyle.fontSize
                lineHeightMode: Text.FixedHeight
                width: parent.width
            }
            Item { width: 1; height: 40 * slide.k }
            OnboardingButton {
                label: slide.slideIndex === 0 ? AppStrings.next : AppStrings.startLearning
                trailingIcon: slide.slideIndex === 1
                onTap: slide.slideIndex === 0 ? slide.next() : slide.start()
                objectName: "wideButton"
                width: parent.width
            }
        }
    }

    // Narrow: positions from the design, moved up by t below the band.
    Item {
        objectName: "narrowLayout"
        visible: !slide.wide
        anchors.fill: parent

        Rectangle {
            objectName: "band"
            width: parent.width
            height: Math.max(0, 493 * slide.k - slide.t)
            color: slide.art.band
        }
        Item {
            objectName: "artBox"
            x: slide.art.box.x * slide.k
            y: slide.art.box.y * slide.k
            width: slide.art.box.width * slide.k
            height: Math.max(0, slide.art.box.height * slide.k - slide.t)
            clip: true
            Image {
                x: slide.art.picture.x * slide.k
                y: slide.art.picture.y * slide.k
                width: slide.art.picture.width * slide.k
                height: slide.art.picture.height * slide.k
                source: slide.wide ? "" : ViewKit.assetUrl(slide.art.asset)
                fillMode: Image.Stretch
            }
        }
        OnboardingDots {
            x: 32.5 * slide.k
            y: 529.4 * slide.k - slide.t
            current: slide.slideIndex
            otherColor: ViewKit.lerp(slide.color, slide.ink, 0.09)
        }
        Text {
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            text: slide.titleMarkup
            font: slide.titleStyle.font
            color: slide.titleStyle.color
            lineHeight: slide.titleStyle.lineHeight * slide.titleStyle.fontSize
            lineHeightMode: Text.FixedHeight
            objectName: "narrowTitle"
            x: 29 * slide.k
            y: 572 * slide.k - slide.t
            width: parent.width - x - 53 * slide.k
        }
        Text {
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: slide.body
            font: slide.textStyle.font
            color: slide.textStyle.color
            lineHeight: slide.textStyle.lineHeight * slide.textStyle.fontSize
            lineHeightMode: Text.FixedHeight
            x: 29 * slide.k
            y: (slide.slideIndex === 0 ? 674 : 644) * slide.k - slide.t
            width: parent.width - x - 54 * slide.k
        }
        Text {
            visible: slide.slideIndex === 1
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: AppStrings.mudrasCanBePromotionalOrEffort
            font: slide.footStyle.font
            color: slide.footStyle.color
            lineHeight: slide.footStyle.lineHeight * slide.footStyle.fontSize
            lineHeightMode: Text.FixedHeight
            x: 29 * slide.k
            y: 749 * slide.k - slide.t
            width: parent.width - x - 29 * slide.k
        }
        OnboardingButton {
            label: slide.slideIndex === 0 ? AppStrings.next : AppStrings.startLearning
            trailingIcon: slide.slideIndex === 1
            onTap: slide.slideIndex === 0 ? slide.next() : slide.start()
            objectName: "narrowButton"
            x: 32.6 * slide.k
            width: parent.width - x - 32.4 * slide.k
            y: parent.height - slide.bottomInset - 15.5 * slide.k - height
        }
    }
}
