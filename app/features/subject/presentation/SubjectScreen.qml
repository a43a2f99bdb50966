import QtQuick
import Velmora
import Velmora.Subject

// The course page: a spinner while the course loads, the failure with a retry, or the overview.
// Escape (or the back key) is the page's back, which closes an open sheet first; the sheets
// themselves are the app's modal sheets, which the page shows.
Rectangle {
    id: screen
    objectName: "subjectScreen"
    property SubjectPage page

    readonly property int look: screen.page ? screen.page.look : SubjectPage.Loading

    color: AppColors.paper
    focus: true

    Keys.onPressed: event => {
        const back = event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                   || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier));
        if (back && screen.page) {
            event.accepted = true;
            screen.page.onBack();
        }
    }
    Component.onCompleted: screen.forceActiveFocus()

    // Keys come back to the page when a sheet over it closes.
    Connections {
        target: AppContext.sheets
        function onChanged() {
            if (!AppContext.sheets.open && screen.visible)
                screen.forceActiveFocus();
        }
    }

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
