pragma ComponentBehavior: Bound

import QtQuick
import Velmora
import Velmora.Subject

// The reviews at the end of the course page: the heading with "Write a review", the average with
// its stars and count (or the invitation to be first), and one card per review.
Column {
    id: section
    required property SubjectPage page

    readonly property real s: AppScale.factor
    readonly property var headingStyle: AppText.sans(18, {weight: 500, color: AppColors.blackPearl})
    readonly property var averageStyle: AppText.display(40, {weight: 700, color: AppColors.blackPearl})
    readonly property var countStyle: AppText.sans(12, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.4)})
    readonly property var emptyStyle: AppText.sans(14, {color: ViewKit.withAlpha(AppColors.blackPearl, 0.6)})
    // Null-safe: the page may go a moment before its view.
    readonly property var reviews: section.page ? section.page.reviews : []
    readonly property bool hasReviews: section.reviews.length > 0

    spacing: 12 * s

    Item {
        width: parent.width
        height: Math.max(heading.implicitHeight, writeButton.height)

        Text {
            id: heading
            width: parent.width - writeButton.width - 12 * section.s
            anchors.verticalCenter: parent.verticalCenter
            text: AppStrings.studentReviews
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: section.headingStyle.font
            color: section.headingStyle.color
        }
        SmallPillButton {
            id: writeButton
            objectName: "writeReviewButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: AppStrings.writeAReview2
            icon: 57849
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: writeButton.label
            onTap: section.page.onWriteReview()
        }
    }

    Row {
        objectName: "ratingSummary"
        visible: section.hasReviews
        spacing: 12 * section.s

        Text {
            id: average
            objectName: "averageText"
            text: section.page ? section.page.averageText : ""
            textFormat: Text.PlainText
            font: section.averageStyle.font
            color: section.averageStyle.color
        }
        Column {
            anchors.bottom: average.bottom
            anchors.bottomMargin: 8 * section.s
            spacing: 2 * section.s
            ReviewStars {
                objectName: "averageStars"
                count: section.page ? section.page.averageStars : 0
            }
            Text {
                objectName: "reviewCount"
                text: AppStrings.reviews(section.reviews.length)
                textFormat: Text.PlainText
                font: section.countStyle.font
                color: section.countStyle.color
            }
        }
    }

    Text {
        objectName: "noReviewsText"
        visible: !section.hasReviews
        width: parent.width
        text: AppStrings.noReviewsYetBeTheFirst
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: section.emptyStyle.font
        color: section.emptyStyle.color
    }

    Repeater {
        model: section.reviews
        delegate: ReviewCard {
            required property var modelData
            required property int index
            objectName: "reviewCard" + index
            width: section.width
            review: modelData
            onReport: section.page.onReport(index)
            onBlock: section.page.onAskBlock(index)
        }
    }
}
