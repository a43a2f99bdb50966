import QtQuick
import Velmora

// The student's details in their card: mudras (a tap opens their history), semester, e-mail and,
// when there is one, the username.
Column {
    id: rows
    property var profile: ({})
    signal mudras

    readonly property real s: AppScale.factor

    spacing: 18 * rows.s

    DetailRow {
        objectName: "mudrasRow"
        width: parent.width
        value: rows.profile.mudras ?? ""
        caption: AppStrings.mudrasEarned
        preset: "mudras"
        arrow: true
        onTap: rows.mudras()
    }
    DetailRow {
        width: parent.width
        value: rows.profile.semesterLabel ?? ""
        caption: AppStrings.currentlyPursuing
        preset: "semester"
    }
    DetailRow {
        width: parent.width
        value: rows.profile.email ?? ""
        caption: AppStrings.emailAddress2
        preset: "email"
    }
    DetailRow {
        objectName: "usernameRow"
        visible: (rows.profile.username ?? "") !== ""
        width: parent.width
        value: "@" + (rows.profile.username ?? "")
        caption: AppStrings.username
        preset: "username"
    }
}
