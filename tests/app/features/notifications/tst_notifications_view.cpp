// The notifications screen in QML over its real page and state holder with a fake use case: the
// list with dim read rows and stand-in pictures, the empty note, the failure with its retry, and
// the top bar that only narrow windows show. Any QML warning fails.
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/features/notifications/presentation/notifications_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_notifications_view {

namespace {

class FakeGetNotifications : public GetNotifications {
 public:
  FakeGetNotifications() : GetNotifications(nullptr) {}
  test::Programmed<QList<NotificationItem>> p{Ok{QList<NotificationItem>{}}, nullptr};
  QCoro::Task<Result<QList<NotificationItem>>> call(NoParams) override { return p.respond(); }
};

}  // namespace

class TestNotificationsView : public QObject {
  Q_OBJECT

  std::shared_ptr<FakeGetNotifications> use_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<NotificationsPage> page_;
  QQuickItem* root_ = nullptr;
  test::FakePageContext pages_;

  bool shown(const char* name, QQuickItem* from = nullptr) {
    QQuickItem* item = findItem(from ? from : root_, name);
    return item && item->isVisible();
  }
  void show(QSize size) {
    page_ = std::make_unique<NotificationsPage>(pages_, std::make_shared<NotificationsCubit>(use_));
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Notifications", "NotificationsScreen"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page_.get())}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(test::waitForFrame(window_.get()));
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    AppStrings::use("en");
    use_ = std::make_shared<FakeGetNotifications>();
    pages_ = {};
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
  }

  void theListOnANarrowWindow() {
    test::WarningGuard guard;
    use_->p.answer = Ok{QList<NotificationItem>{{"n1", "New notes", "Unit 3 notes.", std::nullopt, true},
                                                {"n2", "Reply", "Fixed.", QString("nowhere.png"), false}}};
    use_->p.hold();
    show(QSize(480, 800));
    QVERIFY(shown("notificationsSpinner"));
    use_->p.gate->open();
    QTRY_VERIFY(shown("notificationTile1"));
    QVERIFY(test::waitForFrame(window_.get()));
    QQuickItem* first = findItem(root_, "notificationTile0");
    QQuickItem* second = findItem(root_, "notificationTile1");
    QCOMPARE(findItem(first, "notificationTitle")->property("text").toString(), QString("New notes"));
    QCOMPARE(findItem(second, "notificationBody")->property("text").toString(), QString("Fixed."));
    QCOMPARE(first->opacity(), 1.0);
    QCOMPARE(second->opacity(), 0.3);
    // No picture, or one that fails: the stand-in of the row's place.
    QVERIFY(shown("notificationFallback", first));
    QTRY_VERIFY(shown("notificationFallback", second));
    QCOMPARE(findItem(second, "notificationFallback")->property("source").toUrl(),
             QUrl("qrc:/assets/images/avatar_notification_2.png"));
    QVERIFY(shown("backButton"));
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, findItem(root_, "backButton")->mapToScene({10, 10}).toPoint());
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void emptyOnAWideWindowWithoutTopBar() {
    test::WarningGuard guard;
    show(QSize(1280, 800));
    QTRY_VERIFY(shown("notificationsEmpty"));
    QCOMPARE(findItem(root_, "notificationsEmptyText")->property("text").toString(),
             QString("You\u2019re all caught up"));
    QVERIFY(!shown("wordmark"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aFailureOffersARetry() {
    test::WarningGuard guard;
    use_->p.answer = Err{ServerFailure("Expected text for \"title\", got nothing")};
    show(QSize(480, 800));
    QTRY_VERIFY(shown("notificationsError"));
    QQuickItem* error = findItem(root_, "notificationsError");
    QCOMPARE(findItem(error, "message")->property("text").toString(),
             QString("Expected text for \"title\", got nothing"));
    use_->p.answer = Ok{QList<NotificationItem>{{"n1", "Back", "Again.", std::nullopt, true}}};
    QQuickItem* retry = findItem(error, "retryButton");
    QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                      retry->mapToScene({retry->width() / 2, retry->height() / 2}).toPoint());
    QTRY_VERIFY(shown("notificationTile0"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestNotificationsView)

}  // namespace tst_notifications_view

#include "tst_notifications_view.moc"
