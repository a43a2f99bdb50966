import QtQuick
import Velmora

// The collapsing header of the single-column layout: the course art over the unit's label, title,
// the course's subtitle and description and the course's progress ring. `shrink` is how far the
// list has scrolled into it; the label and description are gone a third of the way in.
Rectangle {
    id: hero
    objectName: "resourcesHero"
    property var course: ({})
    property var unit: ({})
    property real fullHeight: 465 * AppScale.factor
    property real shrink: 0
    signal back
    signal profile

    readonly property real s: AppScale.factor
    readonly property real minHeight: 307 * hero.s
    readonly property real t: Math.max(0, Math.min(1, hero.shrink / (hero.fullHeight - hero.minHeight)))
    readonly property real fade: Math.max(0, Math.min(1, 1 - 3 * hero.t))
    readonly property var labelStyle: AppText.sans(16, {weight: 700, color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)})
    readonly property var titleStyle: AppText.sans(22, {weight: 700, color: AppColors.blackPearl})
    readonly property var subtitleStyle: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})
    readonly property var descriptionStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})

    height: Math.max(hero.minHeight, hero.fullHeight - hero.shrink)
    color: AppColors.paper
    clip: true

    CourseHero {
        width: parent.width
        height: (261 + 46 * hero.t) * hero.s
        image: hero.course.image !== undefined ? hero.course.image : ""
        background: hero.course.imageColor
    }
    VelmoraTopBar {
        width: parent.width
        centered: true
        transparent: true
        showBack: true
        showProfile: true
        foreground: hero.course.imageColor !== undefined ? ViewKit.foregroundOn(hero.course.imageColor) : undefined
        onBack: hero.back()
        onProfile: hero.profile()
    }
    Column {
        x: 24 * hero.s
        y: (286 - 109 * hero.t) * hero.s
        width: parent.width - 48 * hero.s
        Text {
            objectName: "heroUnitLabel"
            opacity: hero.fade
            text: AppStrings.unit(hero.unit.index !== undefined ? hero.unit.index : 0)
            textFormat: Text.PlainText
            font: hero.labelStyle.font
            color: hero.labelStyle.color
        }
        Item {
            width: 1
            height: 3 * hero.s
        }
        Text {
            objectName: "heroUnitTitle"
            width: Math.min(parent.width - 70 * hero.s, 290 * hero.s)
            text: hero.unit.title !== undefined ? hero.unit.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: hero.titleStyle.font
            color: hero.titleStyle.color
        }
        Item {
            width: 1
            height: 3 * hero.s
        }
        Text {
            text: hero.course.subtitle !== undefined ? hero.course.subtitle : ""
            textFormat: Text.PlainText
            font: hero.subtitleStyle.font
            color: hero.subtitleStyle.color
        }
        Item {
            width: 1
            height: 9 * hero.s
        }
        Text {
            opacity: hero.fade
            width: Math.min(parent.width, 364 * hero.s)
            text: hero.course.description !== undefined ? hero.course.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            font: hero.descriptionStyle.font
            color: hero.descriptionStyle.color
        }
    }
    ProgressRing {
        objectName: "heroProgress"
        x: parent.width - width - 32.6 * hero.s
        y: (294.6 - 60 * hero.t) * hero.s
        percent: hero.course.progress !== undefined ? hero.course.progress : 0
        size: 52.8
        strokeWidth: 4
    }
}
