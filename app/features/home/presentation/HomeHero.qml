import QtQuick
import Velmora

// The stacked layout's hero: the encouraging title and line, the help button, and the picture
// behind them reaching past the right edge. Its texts differ while the courses load.
Item {
    id: hero
    property bool loading: false
    signal help

    readonly property real s: AppScale.factor
    readonly property var titleStyle: AppText.display(26, {weight: 600, lh: 30, color: AppColors.blackPearl})
    readonly property var subtitleStyle: AppText.sans(14, {lh: hero.loading ? 18 : 30,
                                                          color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    // The title's ink as drawn: Hindi's vowel signs and Telugu's subjoined consonants reach far
    // below the Latin face's line. The line and the button under it move down by what would touch.
    readonly property real clash: Math.max(0, Math.ceil(title.baselineOffset + ViewKit.inkBelow(title.font, title.text)
                                                        - subtitle.baseY - subtitle.baselineOffset
                                                        + ViewKit.inkAbove(subtitle.font, subtitle.text)))

    height: 227 * s

    Image {
        objectName: "heroPicture"
        x: hero.width + 24 * hero.s - width
        y: 48 * hero.s
        width: 323 * hero.s
        height: 227 * hero.s
        // The desk's cream ground would glare on the dark page: the dark palette has its own.
        source: AppColors.isDark ? "qrc:/assets/images/home_hero_dark.png" : "qrc:/assets/images/home_hero.png"
        fillMode: Image.Stretch
    }
    Text {
        id: title
        objectName: "heroTitle"
        x: 16 * hero.s
        text: hero.loading ? AppStrings.notFeelingConfident : AppStrings.readyForWar
        textFormat: Text.PlainText
        font: hero.titleStyle.font
        color: hero.titleStyle.color
        lineHeight: hero.titleStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    Text {
        id: subtitle
        readonly property real baseY: (hero.loading ? 33 : 28) * hero.s
        objectName: "heroSubtitle"
        x: 16 * hero.s
        y: baseY + hero.clash
        width: (hero.loading ? 288 : 380) * hero.s
        text: hero.loading ? AppStrings.itSOkToFeelHeavy : AppStrings.hereSAQuickOverviewOf
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: hero.subtitleStyle.font
        color: hero.subtitleStyle.color
        lineHeight: hero.subtitleStyle.lineHeight
        lineHeightMode: Text.ProportionalHeight
    }
    HelpButton {
        objectName: "heroHelp"
        x: 14 * hero.s
        y: (hero.loading ? 80 : 66) * hero.s + hero.clash
        label: hero.loading ? AppStrings.getHelp : AppStrings.needHelp
        onTap: hero.help()
    }
}
