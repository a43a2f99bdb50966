import QtQuick
import Velmora

// The profile's header: the blue band, the upside-down art, the avatar with its ring (a tap
// changes the picture), the back control, the name and the joined label.
Item {
    id: header
    required property string name
    required property string joined
    // The address to show, or "" for the default picture.
    required property string avatar
    required property bool photoBusy
    required property bool wide
    signal photo
    signal back

    readonly property real s: AppScale.factor
    readonly property var nameStyle: AppText.sans(30, {weight: 600, color: AppColors.blackPearl})
    readonly property var joinedStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.7)})
    readonly property string fallback: "qrc:/assets/images/default_avatar.jpg"

    height: 205 * s

    Rectangle {
        y: -1200 * header.s
        width: parent.width
        height: (1200 + 57) * header.s
        color: AppColors.nautilus
    }
    PaletteSvg {
        readonly property real boxWidth: header.wide ? header.width * 508.5 / 386 : 508.5 * header.s
        x: (header.width - boxWidth) / 2 + (header.wide ? 0 : 2.25 * header.s)
        y: -76 * header.s
        width: boxWidth
        height: 341.75 * header.s
        asset: "assets/svg/profile_header.svg"
        fit: PaletteSvg.Fill
        mapWhite: true
        rotation: 180
    }
    // Before the avatar: Tab reads the row from the left.
    Tappable {
        objectName: "profileBack"
        x: 16 * header.s
        y: 68 * header.s
        width: 36 * header.s
        height: 36 * header.s
        radius: width / 2
        label: AppStrings.back
        onTap: header.back()
        PaletteSvg {
            anchors.fill: parent
            asset: "assets/svg/profile_back.svg"
        }
    }
    Tappable {
        id: avatarBox
        objectName: "profileAvatar"
        x: (header.width - width) / 2
        y: 59 * header.s
        width: 73 * header.s
        height: 73 * header.s
        radius: width / 2
        label: AppStrings.profilePicture
        onTap: header.photo()

        CirclePicture {
            id: picture
            objectName: "avatarPicture"
            x: 5 * header.s
            y: 5 * header.s
            width: 63 * header.s
            height: 63 * header.s
            source: header.avatar !== "" ? header.avatar : header.fallback
            visible: header.avatar !== "" && status !== CirclePicture.Error
        }
        CirclePicture {
            x: 5 * header.s
            y: 5 * header.s
            width: 63 * header.s
            height: 63 * header.s
            source: header.fallback
            visible: !picture.visible
        }
        PaletteSvg {
            anchors.fill: parent
            asset: "assets/svg/profile_avatar_ring.svg"
            mapWhite: true
        }
        Spinner {
            objectName: "photoSpinner"
            anchors.centerIn: parent
            visible: header.photoBusy
            size: 26
            color: AppColors.blackPearl
        }
    }
    AppLabel {
        objectName: "profileName"
        heading: true
        width: parent.width
        y: 140.4 * header.s - height / 2
        horizontalAlignment: Text.AlignHCenter
        text: header.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: header.nameStyle.font
        color: header.nameStyle.color
    }
    AppLabel {
        width: parent.width
        y: 170.4 * header.s - height / 2
        horizontalAlignment: Text.AlignHCenter
        text: header.joined
        textFormat: Text.PlainText
        font: header.joinedStyle.font
        color: header.joinedStyle.color
    }
}
