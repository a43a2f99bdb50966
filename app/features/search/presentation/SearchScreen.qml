import QtQuick
import Velmora
import Velmora.Search

// Delegates and the header read the screen's values through `screen`, which qmllint 6.4 flags
// as unqualified although the ids of the document are in scope there (and the pragma that would
// quiet it, ComponentBehavior: Bound, keeps Qt 6.4 from building these views' headers).
// qmllint disable unqualified

// The search page: the search field, focused on arrival, and below it the failure view, a
// spinner, the no-match text, the matching courses as rows, or the prompt for a blank search.
Rectangle {
    id: screen
    objectName: "searchScreen"
    property SearchFindPage page

    readonly property real s: AppScale.factor
    readonly property real pad: 20 * s
    readonly property int look: page ? page.look : SearchFindPage.Loading
    readonly property var noMatchStyle: AppText.sans(15, {color: AppColors.textBlack60, lh: 22})
    readonly property var promptTitleStyle: AppText.display(22, {weight: 600, color: AppColors.blackPearl})
    readonly property var promptStyle: AppText.sans(14, {color: AppColors.textBlack60, lh: 20})

    color: AppColors.paper

    SearchField {
        id: field
        objectName: "searchField"
        x: screen.pad
        y: 16 * screen.s
        width: parent.width - 2 * screen.pad
        showBack: true
        autofocus: true
        onBack: screen.page.onBack()
        onChanged: text => screen.page.onChanged(text)
    }

    Item {
        id: body
        anchors.top: field.bottom
        anchors.topMargin: 12 * screen.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ErrorState {
            objectName: "searchFailure"
            anchors.fill: parent
            visible: screen.look === SearchFindPage.Failure
            message: screen.page ? screen.page.message : ""
            onRetry: screen.page.onRetry()
        }

        Spinner {
            objectName: "searchSpinner"
            anchors.centerIn: parent
            visible: screen.look === SearchFindPage.Loading
            size: 24
        }

        Text {
            objectName: "noMatch"
            x: screen.pad
            width: parent.width - 2 * screen.pad
            y: 24 * screen.s
            visible: screen.look === SearchFindPage.NoMatch
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.page ? AppStrings.noCourseMatches(screen.page.trimmedQuery) : ""
            textFormat: Text.PlainText
            font: screen.noMatchStyle.font
            color: screen.noMatchStyle.color
            lineHeight: screen.noMatchStyle.lineHeight
            lineHeightMode: Text.ProportionalHeight
        }

        ListView {
            id: results
            objectName: "searchResults"
            FocusScroll.enabled: true
            anchors.fill: parent
            visible: screen.look === SearchFindPage.Results
            model: screen.page ? screen.page.results : null
            reuseItems: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            delegate: CourseRow {
                required property int index
                required property string courseId
                objectName: "resultRow_" + courseId
                x: screen.pad
                width: results.width - 2 * screen.pad
                backdrop: screen.color
                onTap: screen.page.onOpenCourse(courseId)
                onActiveFocusChanged: if (activeFocus) results.positionViewAtIndex(index, ListView.Contain)
            }
        }

        // A blank search: the invitation to look around.
        Flickable {
            objectName: "searchPrompt"
            FocusScroll.enabled: true
            anchors.fill: parent
            visible: screen.look === SearchFindPage.Prompt
            contentWidth: width
            contentHeight: Math.max(height, prompt.implicitHeight + 2 * screen.pad)
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: prompt
                x: screen.pad
                width: parent.width - 2 * screen.pad
                y: (parent.height - implicitHeight) / 2
                spacing: 12 * screen.s

                Item {
                    width: parent.width
                    height: 180 * screen.s

                    Image {
                        id: art
                        objectName: "promptArt"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 180 * screen.s
                        height: width
                        source: "qrc:/assets/images/empty_search.png"
                        sourceSize.width: 360
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    // In place of the picture when it cannot be loaded.
                    Rectangle {
                        anchors.centerIn: parent
                        visible: art.status === Image.Error
                        width: 120 * screen.s
                        height: width
                        radius: width / 2
                        color: AppColors.cardGray

                        Text {
                            anchors.centerIn: parent
                            text: ViewKit.glyph(58702)
                            font.family: "Lucide"
                            font.pixelSize: Math.round(48 * screen.s)
                            color: AppColors.nautilus
                        }
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: AppStrings.exploreTheLibrary
                    textFormat: Text.PlainText
                    font: screen.promptTitleStyle.font
                    color: screen.promptTitleStyle.color
                    Accessible.role: Accessible.Heading
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 420 * screen.s)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: AppStrings.searchForCoursesByNameCode
                    textFormat: Text.PlainText
                    font: screen.promptStyle.font
                    color: screen.promptStyle.color
                    lineHeight: screen.promptStyle.lineHeight
                    lineHeightMode: Text.ProportionalHeight
                }
            }
        }
    }
}
