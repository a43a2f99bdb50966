import QtQuick
import Velmora
import Velmora.Payment

// The payment route: the screen of the stage the page shows (review, in progress, failed,
// succeeded, or an empty page while a cancelled flow closes), and the hosted checkout's dialog.
Rectangle {
    id: screen
    objectName: "paymentFlowScreen"
    property PaymentFlowPage page
    readonly property int stage: screen.page ? screen.page.stage : PaymentFlowPage.Review

    color: AppColors.paper

    Loader {
        id: stageView
        objectName: "paymentStage"
        anchors.fill: parent
        sourceComponent: screen.page === null ? null
                         : screen.stage === PaymentFlowPage.Review ? review
                         : screen.stage === PaymentFlowPage.Loading ? loading
                         : screen.stage === PaymentFlowPage.Failed ? failed
                         : screen.stage === PaymentFlowPage.Success ? success : null
    }

    // The screens read the page through the document's ids: Qt 6.4's Loader cannot make bound
    // components, so these are unbound, which qmllint takes for unqualified access.
    // qmllint disable unqualified
    Component {
        id: review
        CheckoutReviewScreen {
            look: screen.page.reviewLook
            courses: screen.page.reviewCourses
            subtotal: screen.page.subtotal
            couponAmount: screen.page.couponAmount
            mudrasLabel: screen.page.mudrasLabel
            mudrasAmount: screen.page.mudrasAmount
            total: screen.page.total
            error: screen.page.error
            payLabel: screen.page.payLabel
            payEnabled: screen.page.payEnabled
            onBack: screen.page.onBack()
            onPay: screen.page.onPay()
        }
    }
    Component {
        id: loading
        PaymentLoadingScreen {
            paymentIdLabel: screen.page.paymentIdLabel
            leaving: screen.page.leaving
            onVerify: screen.page.onVerify()
            onSupport: screen.page.onSupport()
        }
    }
    Component {
        id: failed
        PaymentErrorScreen {
            errorCodeLabel: screen.page.errorCodeLabel
            paymentIdLabel: screen.page.paymentIdLabel
            onRetry: screen.page.onRetry()
            onSupport: screen.page.onSupport()
        }
    }
    Component {
        id: success
        PaymentSuccessScreen {
            paymentIdLabel: screen.page.paymentIdLabel
            courses: screen.page.paidCourses
            revealDelay: screen.page.revealDelay
            onStartLearning: screen.page.onStartLearning()
        }
    }

    // qmllint enable unqualified

    CheckoutDialog {
        anchors.fill: parent
        checkout: screen.page ? screen.page.checkout as HostedCheckout : null
    }
}
