import QtQuick
import Velmora

// Text that folds to four lines behind " Read more". The fold is worked out in C++ with the same
// text layout; the text itself is escaped, only the link is markup. The view never changes
// `expanded` itself: a tap on the link emits `toggle`.
Item {
    id: view
    property string text: ""
    required property var style
    property bool expanded: false
    property var linkColor: undefined

    signal toggle

    ExpandableTextLayout {
        id: fold
        text: view.text
        font: view.style.font
        lineHeight: view.style.lineHeight
        width: view.width
        expanded: view.expanded
        linkText: view.expanded ? AppStrings.readLess : AppStrings.readMore
    }

    implicitWidth: 300
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "label"
        width: view.width
        text: fold.markup
        textFormat: Text.StyledText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font: view.style.font
        color: view.style.color
        lineHeight: view.style.lineHeight
        lineHeightMode: Text.ProportionalHeight
        linkColor: view.linkColor !== undefined ? view.linkColor : AppColors.nautilus
        onLinkActivated: view.toggle()

        HoverHandler {
            cursorShape: label.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
