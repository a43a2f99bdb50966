pragma ComponentBehavior: Bound
import QtQuick
import Velmora
import Velmora.Cart

// The cart tab: the top bar (narrow windows only), then the cart's state: a spinner, the empty
// cart, the failure view, or the courses and bundles with the discounts and the pay bar; the
// coupon sheet over everything while it is open.
Rectangle {
    id: screen
    objectName: "cartScreen"
    property CartPage page

    readonly property real s: AppScale.factor
    readonly property real pad: 20 * s
    readonly property bool wide: screen.Adaptive.isWide
    readonly property int look: screen.page ? screen.page.look : CartPage.Loading
    readonly property bool couponShown: screen.page !== null && screen.page.coupon !== CartPage.Hidden
    readonly property bool hasCoupon: screen.page !== null && screen.page.couponCode !== ""
    readonly property var emptyStyle: AppText.display(22, {weight: 600, color: AppColors.blackPearl})
    readonly property var rowStyle: AppText.sans(16, {weight: 500, color: AppColors.blackPearl})
    readonly property var noteStyle: AppText.sans(14, {weight: 300, color: ViewKit.withAlpha(AppColors.blackPearl, 0.5)})
    readonly property var linkStyle: AppText.sans(16, {weight: 600, color: AppColors.accentText})

    color: AppColors.openBook

    VelmoraTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        // Under the coupon sheet too: no key reaches it while the sheet is open.
        enabled: !screen.couponShown
        shellTab: true
        showNotifications: true
        showProfile: true
        onNotifications: screen.page.onNotifications()
        onProfile: screen.page.onProfile()
    }

    // Everything under the coupon sheet; keys reach none of it while the sheet is open.
    Item {
        id: body
        anchors.fill: parent
        enabled: !screen.couponShown

        Spinner {
            objectName: "cartSpinner"
            anchors.centerIn: parent
            visible: screen.look === CartPage.Loading
            size: 32
            color: AppColors.nautilus
        }

        Column {
            objectName: "cartEmpty"
            anchors.centerIn: parent
            width: parent.width - 2 * screen.pad
            visible: screen.look === CartPage.Empty
            spacing: 16 * screen.s

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180 * screen.s
                height: width
                source: "qrc:/assets/images/empty_courses.png"
                sourceSize.width: 360
                fillMode: Image.PreserveAspectFit
            }
            AppLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: AppStrings.yourCartIsEmpty
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: screen.emptyStyle.font
                color: screen.emptyStyle.color
            }
            SmallPillButton {
                id: browseButton
                objectName: "browseCourses"
                anchors.horizontalCenter: parent.horizontalCenter
                label: AppStrings.browseCourses
                icon: 0xE049
                filled: true
                onTap: screen.page.onBrowse()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: browseButton.label

            }
        }

        Item {
            id: content
            objectName: "cartContent"
            anchors.fill: parent
            visible: screen.look === CartPage.Content

            Flickable {
                id: list
                objectName: "cartList"
                y: screen.wide ? 24 * screen.s : 97 * screen.s
                width: parent.width
                height: discounts.y - y
                contentHeight: items.implicitHeight + screen.pad
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                FocusScroll.enabled: true

                Column {
                    id: items
                    x: screen.pad
                    width: list.width - 2 * screen.pad
                    spacing: 14 * screen.s

                    Repeater {
                        model: screen.page ? screen.page.courses : []
                        delegate: CartCourseCard {
                            required property var modelData
                            required property int index
                            objectName: "cartCourse" + index
                            width: items.width
                            course: modelData.course
                            hustler: modelData.hustler
                            onRemove: screen.page.onRemoveCourse(modelData.id)
                        }
                    }
                    Repeater {
                        model: screen.page ? screen.page.bundles : []
                        delegate: BundleLine {
                            required property var modelData
                            required property int index
                            objectName: "cartBundle" + index
                            width: items.width
                            bundle: modelData
                            removable: screen.page.bundleActions
                            onRemove: screen.page.onRemoveBundle(modelData.id)
                        }
                    }
                    BundleOffer {
                        objectName: "bundleOffer"
                        visible: screen.page !== null && screen.page.bundleActions
                        width: items.width
                        onTap: screen.page.onBundleOffer()
                    }
                }
            }

            // The discounts, right above the pay bar.
            Rectangle {
                id: discounts
                objectName: "cartDiscounts"
                anchors.bottom: payBar.top
                width: parent.width
                height: discountRows.implicitHeight + 32 * screen.s
                color: AppColors.paper

                Rectangle {
                    width: parent.width
                    height: 1
                    color: AppColors.tabDivider
                }
                Column {
                    id: discountRows
                    x: screen.pad + 4 * screen.s
                    y: 16 * screen.s
                    width: parent.width - 2 * x
                    spacing: 12 * screen.s

                    Item {
                        objectName: "mudraRow"
                        width: parent.width
                        height: Math.max(discountLabel.implicitHeight, mudraAmount.implicitHeight)

                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8 * screen.s

                            AppLabel {
                                id: discountLabel
                                anchors.verticalCenter: parent.verticalCenter
                                text: AppStrings.discount
                                textFormat: Text.PlainText
                                font: screen.rowStyle.font
                                color: screen.rowStyle.color
                            }
                            AppLabel {
                                objectName: "mudrasApplied"
                                anchors.verticalCenter: parent.verticalCenter
                                text: screen.page ? screen.page.mudrasLabel : ""
                                textFormat: Text.PlainText
                                font: screen.noteStyle.font
                                color: screen.noteStyle.color
                            }
                        }
                        AppLabel {
                            id: mudraAmount
                            objectName: "mudraAmount"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: screen.page ? screen.page.mudraAmount : ""
                            textFormat: Text.PlainText
                            font: screen.rowStyle.font
                            color: screen.rowStyle.color
                        }
                    }

                    // No coupon yet: the way to the coupon sheet.
                    Item {
                        objectName: "couponOffer"
                        visible: !screen.hasCoupon
                        width: parent.width
                        height: applyItHere.height

                        AppLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: AppStrings.haveACoupon
                            textFormat: Text.PlainText
                            font: screen.rowStyle.font
                            color: screen.rowStyle.color
                        }
                        CartAction {
                            id: applyItHere
                            objectName: "applyItHere"
                            anchors.right: parent.right
                            label: AppStrings.applyItHere
                            width: applyText.implicitWidth + 8 * screen.s
                            height: applyText.implicitHeight + 6 * screen.s
                            onTap: screen.page.onOpenCoupon()

                            Text {
                                id: applyText
                                anchors.centerIn: parent
                                text: AppStrings.applyItHere
                                textFormat: Text.PlainText
                                font: screen.linkStyle.font
                                color: screen.linkStyle.color
                            }
                        }
                    }

                    // The coupon in force, and the way to take it off.
                    Column {
                        objectName: "couponApplied"
                        visible: screen.hasCoupon
                        width: parent.width
                        spacing: 6 * screen.s

                        Item {
                            width: parent.width
                            height: Math.max(couponCode.implicitHeight, couponAmount.implicitHeight)

                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8 * screen.s

                                AppLabel {
                                    id: couponCode
                                    objectName: "couponCode"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: screen.page ? screen.page.couponCode : ""
                                    textFormat: Text.PlainText
                                    font: screen.rowStyle.font
                                    color: screen.rowStyle.color
                                }
                                AppLabel {
                                    objectName: "couponPercent"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: screen.page ? screen.page.couponLabel : ""
                                    textFormat: Text.PlainText
                                    font: screen.noteStyle.font
                                    color: screen.noteStyle.color
                                }
                            }
                            AppLabel {
                                id: couponAmount
                                objectName: "couponAmount"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: screen.page ? screen.page.couponAmount : ""
                                textFormat: Text.PlainText
                                font: screen.rowStyle.font
                                color: screen.rowStyle.color
                            }
                        }
                        CartAction {
                            id: removeCoupon
                            objectName: "removeCoupon"
                            label: AppStrings.remove
                            width: removeRow.implicitWidth + 8 * screen.s
                            height: removeRow.implicitHeight + 6 * screen.s
                            onTap: screen.page.onRemoveCoupon()

                            Row {
                                id: removeRow
                                anchors.centerIn: parent
                                spacing: 4 * screen.s

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: ViewKit.glyph(0xE1B2)
                                    font.family: "Lucide"
                                    font.pixelSize: Math.max(1, Math.round(14 * screen.s))
                                    color: AppColors.hauteCouture
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: AppStrings.remove
                                    textFormat: Text.PlainText
                                    font: screen.noteStyle.font
                                    color: AppColors.hauteCouture
                                }
                            }
                        }
                    }
                }
            }

            PayBar {
                id: payBar
                anchors.bottom: parent.bottom
                width: parent.width
                total: screen.page ? screen.page.total : ""
                onPay: screen.page.onPay()
            }
        }

        ErrorState {
            objectName: "cartFailure"
            anchors.fill: parent
            visible: screen.look === CartPage.Failure
            message: screen.page ? screen.page.message : ""
            onRetry: screen.page.onRetry()
        }
    }

    // The coupon sheet over a scrim; a tap on the scrim or Escape closes it. Each opening starts in
    // the code field, its first control.
    OverlayScope {
        objectName: "couponOverlay"
        anchors.fill: parent
        visible: screen.couponShown
        open: screen.couponShown
        onCloseRequested: screen.page.onCloseCoupon()

        Rectangle {
            objectName: "couponScrim"
            anchors.fill: parent
            color: AppColors.scrimStrong

            MouseArea {
                anchors.fill: parent
                onClicked: screen.page.onCloseCoupon()
            }
        }
        CouponSheet {
            objectName: "couponSheet"
            anchors.bottom: parent.bottom
            width: parent.width
            page: screen.page
        }
    }
}
