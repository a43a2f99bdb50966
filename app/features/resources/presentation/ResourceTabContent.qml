pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Resources

// What the selected tab shows: on a preview unit the banner first, and only the notes and the
// important questions under it.
Column {
    id: content
    objectName: "resourceTabContent"
    property ResourcesPage page
    // Bookmarking, answering and opening a section rebuild the rows.
    FocusKeeper.enabled: true

    readonly property real s: AppScale.factor
    readonly property int tab: content.page ? content.page.tab : ResourcesPage.Notes
    readonly property bool preview: content.page !== null && content.page.preview
    readonly property bool showTab: !content.preview || content.tab === ResourcesPage.Notes
                                    || content.tab === ResourcesPage.ImportantQuestions

    Item {
        visible: content.preview
        width: content.width
        height: visible ? banner.height + 28 * content.s : 0
        PreviewBanner {
            id: banner
            x: 18 * content.s
            y: 20 * content.s
            width: parent.width - 36 * content.s
            tab: content.tab
            unitIndex: content.page ? content.page.unitIndex : 1
        }
    }

    // Videos: two columns of lesson cards.
    Grid {
        id: videoGrid
        objectName: "videoGrid"
        visible: content.showTab && content.tab === ResourcesPage.Videos
        x: 18 * content.s
        topPadding: 20 * content.s
        columns: 2
        columnSpacing: 13 * content.s
        rowSpacing: 12 * content.s
        readonly property real cell: (content.width - 36 * content.s - 13 * content.s) / 2
        Repeater {
            model: videoGrid.visible && content.page ? content.page.videos : []
            delegate: VideoCard {
                id: card
                required property var modelData
                required property int index
                objectName: "videoCard" + card.index
                width: videoGrid.cell
                height: 189 * content.s
                title: card.modelData.title
                blurb: card.modelData.blurb
                watched: card.modelData.watched
                image: card.modelData.image
                saved: card.modelData.saved
                onTap: content.page.onOpenVideo(card.index)
                onSave: content.page.onSaveVideo(card.index)
            }
        }
    }

    // Notes: one row per document.
    Column {
        visible: content.showTab && content.tab === ResourcesPage.Notes
        x: 24 * content.s
        width: content.width - 48 * content.s
        topPadding: 12 * content.s
        ResourceNavRow {
            objectName: "studyNotesRow"
            visible: content.page !== null && content.page.studyNotesRow
            width: parent.width
            glyph: 0xE0CC
            text: AppStrings.studyNotes
            gap: 12 * content.s
            active: false
        }
        Repeater {
            model: content.tab === ResourcesPage.Notes && content.page ? content.page.notes : []
            delegate: ResourceNavRow {
                id: noteRow
                required property var modelData
                required property int index
                objectName: "noteRow" + noteRow.index
                width: parent.width
                glyph: 0xE0CC
                text: noteRow.modelData.title
                gap: 12 * content.s
                onTap: content.page.onOpenNote(noteRow.index)
            }
        }
    }

    // Quiz.
    UnitQuiz {
        visible: content.showTab && content.tab === ResourcesPage.Quiz
        width: content.width
        height: visible ? implicitHeight : 0
        page: content.page
    }

    // Important questions: sections, and under an open one its questions.
    Column {
        visible: content.showTab && content.tab === ResourcesPage.ImportantQuestions
        width: content.width
        Repeater {
            model: content.tab === ResourcesPage.ImportantQuestions && content.page ? content.page.sections : []
            delegate: Column {
                id: section
                required property var modelData
                required property int index
                width: content.width
                QuestionSectionHeader {
                    objectName: "sectionHeader" + section.index
                    width: parent.width
                    text: section.modelData.label
                    open: section.modelData.open
                    onTap: content.page.onToggleSection(section.modelData.marks)
                }
                Repeater {
                    model: section.modelData.questions
                    delegate: QuestionTile {
                        id: tile
                        required property var modelData
                        objectName: "question_" + tile.modelData.id
                        width: section.width
                        question: tile.modelData
                        open: tile.modelData.open
                        saved: tile.modelData.saved
                        onTap: content.page.onToggleQuestion(tile.modelData.id)
                        onSave: content.page.onSaveQuestion(tile.modelData.id)
                    }
                }
            }
        }
    }

    // Cheat sheets: the flash cards and the mind maps.
    Column {
        visible: content.showTab && content.tab === ResourcesPage.Cheatsheet
        x: 24 * content.s
        width: content.width - 48 * content.s
        topPadding: 12 * content.s
        ResourceNavRow {
            objectName: "flashcardsRow"
            visible: content.page !== null && content.page.hasFlashcards
            width: parent.width
            glyph: 0xE748
            text: AppStrings.flashcards
            gap: 12 * content.s
            onTap: content.page.onOpenFlashcards()
        }
        ResourceNavRow {
            objectName: "mindmapsRow"
            visible: content.page !== null && content.page.hasMindmaps
            width: parent.width
            glyph: 0xE425
            text: AppStrings.mindmaps
            gap: 12 * content.s
            onTap: content.page.onOpenMindmaps()
        }
    }
}
