pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Bookmarks

// The favourites: every bookmark grouped by kind, each row opening its place or removing it; a
// spinner until the first answer, the failure view when nothing could be loaded, and a note when
// nothing is saved yet.
Rectangle {
    id: screen
    objectName: "favouritesScreen"
    property FavouritesPage page

    readonly property real s: AppScale.factor
    readonly property int content: screen.page ? screen.page.content : FavouritesPage.Loading
    readonly property var headingStyle: AppText.sans(26, {weight: 600, color: AppColors.blackPearl})
    readonly property var sectionStyle: AppText.sans(16, {weight: 600, height: 1.5, color: AppColors.blackPearl})
    readonly property var emptyStyle: AppText.sans(14, {weight: 300, lh: 20, color: AppColors.blackPearl})

    color: AppColors.paper

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        centered: true
        showBack: true
        onBack: screen.page.onBack()
    }

    Text {
        id: heading
        objectName: "favouritesHeading"
        anchors.top: bar.bottom
        x: 16 * screen.s
        width: parent.width - 32 * screen.s
        text: AppStrings.favourites
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: screen.headingStyle.font
        color: screen.headingStyle.color
    }

    Item {
        id: body
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Spinner {
            objectName: "favouritesSpinner"
            anchors.centerIn: parent
            size: 24
            visible: screen.content === FavouritesPage.Loading
        }

        ErrorState {
            objectName: "favouritesError"
            anchors.fill: parent
            visible: screen.content === FavouritesPage.Failed
            message: AppStrings.weCouldnTLoadYourFavourites
            onRetry: screen.page.onRetry()
        }

        Rectangle {
            objectName: "favouritesEmpty"
            visible: screen.content === FavouritesPage.Empty
            x: 16 * screen.s
            y: 4 * screen.s
            width: parent.width - 32 * screen.s
            height: emptyText.implicitHeight + 36 * screen.s
            radius: 14 * screen.s
            color: AppColors.openBook

            Text {
                id: emptyText
                x: 18 * screen.s
                y: 18 * screen.s
                width: parent.width - 36 * screen.s
                text: AppStrings.nothingSavedYetTapTheBookmark
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.emptyStyle.font
                color: screen.emptyStyle.color
                lineHeight: screen.emptyStyle.lineHeight
                lineHeightMode: Text.ProportionalHeight
            }
        }

        Flickable {
            id: list
            objectName: "favouritesList"
            anchors.fill: parent
            visible: screen.content === FavouritesPage.List
            contentWidth: width
            contentHeight: column.implicitHeight + 36 * screen.s
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            FocusScroll.enabled: true
            FocusScroll.margin: 14 * screen.s
            // Removing a favourite rebuilds the rows.
            FocusKeeper.enabled: true

            Column {
                id: column
                x: 16 * screen.s
                y: 4 * screen.s
                width: list.width - 32 * screen.s

                Repeater {
                    model: screen.page ? screen.page.sections : []

                    delegate: Column {
                        id: section
                        required property var modelData
                        width: column.width

                        Text {
                            objectName: "favouritesSection"
                            width: parent.width
                            topPadding: 14 * screen.s
                            bottomPadding: 8 * screen.s
                            text: section.modelData.heading
                            textFormat: Text.PlainText
                            font: screen.sectionStyle.font
                            color: screen.sectionStyle.color
                            lineHeight: screen.sectionStyle.lineHeight
                            lineHeightMode: Text.ProportionalHeight
                        }

                        Repeater {
                            model: section.modelData.rows

                            delegate: FavouriteRow {
                                id: rowView
                                required property var modelData
                                objectName: "favouriteRow" + rowView.modelData.index
                                width: section.width
                                title: rowView.modelData.title
                                subtitle: rowView.modelData.subtitle
                                glyph: section.modelData.glyph
                                onOpen: screen.page.onOpen(rowView.modelData.index)
                                onRemove: screen.page.onRemove(rowView.modelData.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
