// The notifications screen in QML over its real page and state holder with a fake use case: the
// list with dim read rows and stand-in pictures, the empty note, the failure with its retry, and
// the top bar that only narrow windows show. Any QML warning fails.
#include "app/core/strings/app_strings.h"
#include "app/features/notifications/presentation/notifications_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_notifications_view {

namespace {

// Feeds the real cubit and page behind the screen, so a test steers what is drawn by programming p
// before show(). The repository passed to the base is null because the override never uses it. A
// held call lets the spinner be seen, and the default answer is an empty list.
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
  test::ScreenHost host_;
  std::unique_ptr<NotificationsPage> page_;
  test::FakePageContext pages_;

  // An item that does not exist yet counts as not shown, so this can be polled while the QML is
  // still creating tiles. Passing from limits the search to one tile, needed for names such as
  // notificationFallback that repeat in each row.
  bool shown(const char* name, QQuickItem* from = nullptr) {
    QQuickItem* item = findItem(from ? from : host_.root(), name);
    return item && item->isVisible();
  }
  // Creating the page starts the load, so the answer and any hold must be programmed before this
  // is called.
  void show(QSize size) {
    page_ = std::make_unique<NotificationsPage>(pages_, std::make_shared<NotificationsCubit>(use_));
    host_.show("Velmora.Notifications", "NotificationsScreen", size, page_.get());
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    // The empty note is compared with its English text, so the language is fixed for each test.
    AppStrings::use("en");
    use_ = std::make_shared<FakeGetNotifications>();
    pages_ = {};
  }
  void cleanup() {
    // The screen was given a raw pointer to the page, so it must close before the page is
    // destroyed.
    host_.close();
    page_.reset();
  }

  void theListOnANarrowWindow() {
    // Created before the screen is shown, so warnings raised while the QML loads count too.
    test::WarningGuard guard;
    // The two rows cover both cases at once: unread without an avatar, and read with an avatar
    // that cannot be loaded.
    use_->p.answer = Ok{QList<NotificationItem>{{"n1", "New notes", "Unit 3 notes.", std::nullopt, true},
                                                {"n2", "Reply", "Fixed.", QString("nowhere.png"), false}}};
    use_->p.hold();
    show(QSize(480, 800));
    QVERIFY(shown("notificationsSpinner"));
    use_->p.gate->open();
    // Waiting for the second tile means both rows exist before they are looked up.
    QTRY_VERIFY(shown("notificationTile1"));
    QVERIFY(test::waitForFrame(host_.window()));
    QQuickItem* first = host_.find("notificationTile0");
    QQuickItem* second = host_.find("notificationTile1");
    QCOMPARE(findItem(first, "notificationTitle")->property("text").toString(), QString("New notes"));
    QCOMPARE(findItem(second, "notificationBody")->property("text").toString(), QString("Fixed."));
    QCOMPARE(first->opacity(), 1.0);
    QCOMPARE(second->opacity(), 0.3);
    // No picture, or one that fails: the stand-in of the row's place.
    QVERIFY(shown("notificationFallback", first));
    QTRY_VERIFY(shown("notificationFallback", second));
    // Pictures are numbered from 1, so the row at index 1 gets number 2.
    QCOMPARE(findItem(second, "notificationFallback")->property("source").toUrl(),
             QUrl("qrc:/assets/images/avatar_notification_2.png"));
    QVERIFY(shown("backButton"));
    host_.click("backButton", {10, 10});
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void emptyOnAWideWindowWithoutTopBar() {
    test::WarningGuard guard;
    // No answer is programmed, so the fake's default empty list leads to the empty note.
    show(QSize(1280, 800));
    QTRY_VERIFY(shown("notificationsEmpty"));
    QCOMPARE(host_.find("notificationsEmptyText")->property("text").toString(), QString("You\u2019re all caught up"));
    QVERIFY(!shown("wordmark"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aFailureOffersARetry() {
    test::WarningGuard guard;
    use_->p.answer = Err{ServerFailure("Expected text for \"title\", got nothing")};
    show(QSize(480, 800));
    QTRY_VERIFY(shown("notificationsError"));
    QQuickItem* error = host_.find("notificationsError");
    QCOMPARE(findItem(error, "message")->property("text").toString(),
             QString("Expected text for \"title\", got nothing"));
    // The new answer must be in place before the click, since the retry calls the use case again
    // and takes whatever is programmed then.
    use_->p.answer = Ok{QList<NotificationItem>{{"n1", "Back", "Again.", std::nullopt, true}}};
    QQuickItem* retry = findItem(error, "retryButton");
    host_.click(retry);
    QTRY_VERIFY(shown("notificationTile0"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

// The tests open a real Qt Quick window, so they need a GUI application, unlike the guiless data
// and page tests.
QTEST_MAIN(TestNotificationsView)

}  // namespace tst_notifications_view

#include "tst_notifications_view.moc"
