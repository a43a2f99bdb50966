import QtQuick
import Velmora
import Velmora.Subject

// The course page: a spinner while the course loads, the failure with a retry, or the overview.
// The sheets are the app's modal sheets, which the page shows; the back key is the router's, so
// it reaches the page's back (which closes an open sheet first) only once no sheet holds the keys.
Rectangle {
    id: screen
    objectName: "subjectScreen"
    property SubjectPage page

    readonly property int look: screen.page ? screen.page.look : SubjectPage.Loading

    color: AppColors.paper
    focus: true

    Component.onCompleted: screen.forceActiveFocus()

    Spinner {
        objectName: "subjectLoading"
        visible: screen.look === SubjectPage.Loading
        anchors.centerIn: parent
        size: 36
        color: AppColors.nautilus
    }

    Item {
        visible: screen.look === SubjectPage.Failure
        anchors.fill: parent

        ErrorState {
            objectName: "subjectError"
            anchors.fill: parent
            message: screen.page ? screen.page.errorMessage : ""
            onRetry: screen.page.onRetry()
        }
        VelmoraTopBar {
            width: parent.width
            centered: true
            transparent: true
            showBack: true
            onBack: screen.page.onBack()
        }
    }

    // The overview is built once there is a course. Its component reads `screen`, which the
    // linter of Qt 6.4 flags although the engine resolves it (a bound component cannot be
    // loaded by a Loader in 6.4).
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        active: screen.look === SubjectPage.Overview
        sourceComponent: CourseOverview {
            page: screen.page
        }
    }
    // qmllint enable unqualified

    BlockDialog {
        page: screen.page
    }
}
