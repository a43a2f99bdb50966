import QtQuick
import Velmora

// A course's hero art with the centred, transparent top bar over it, its ink chosen for the art's
// background colour.
Item {
    id: hero
    required property var course

    signal back
    signal profile

    clip: true

    CourseHero {
        anchors.fill: parent
        image: hero.course.image !== undefined ? hero.course.image : ""
        background: hero.course.imageColor
    }
    VelmoraTopBar {
        objectName: "courseTopBar"
        width: parent.width
        centered: true
        transparent: true
        showBack: true
        showProfile: true
        foreground: hero.course.imageColor !== undefined ? ViewKit.foregroundOn(hero.course.imageColor) : undefined
        onBack: hero.back()
        onProfile: hero.profile()
    }
}
