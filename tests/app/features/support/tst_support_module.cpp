// The support module's routes: the payment help route without a thread opens the payments
// thread, with one opens that thread, and both show the chat with its back button.
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/di/injection.h"
#include "app/core/router/app_router.h"
#include "app/core/router/app_routes.h"
#include "app/features/support/presentation/chat_page.h"
#include "tests/fakes/test_support.h"

#include <QtTest>

using namespace velmora;

namespace tst_support_module {

class TestSupportModule : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::isolateUserFolders(); }

  void thePaymentHelpRouteOpensAThread() {
    AppContext app;
    QCoro::waitFor(configureDependencies(app, appModules()));
    configureRoutes(app, appModules());
    AppRouter& router = app.router();
    router.go("/home");
    router.pushLocation("/support/payment-chat");
    auto* payments = qobject_cast<ChatPage*>(router.pageAt(router.rowCount() - 1));
    QVERIFY(payments);
    QCOMPARE(payments->threadId(), QString("payments"));
    QVERIFY(payments->showBack());
    router.pushLocation("/support/payment-chat", QString("tech"));
    auto* tech = qobject_cast<ChatPage*>(router.pageAt(router.rowCount() - 1));
    QVERIFY(tech);
    QCOMPARE(tech->threadId(), QString("tech"));
  }
};

QTEST_MAIN(TestSupportModule)

}  // namespace tst_support_module

#include "tst_support_module.moc"
