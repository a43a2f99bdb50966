// The notifications state holder over a fake use case and its page: the outcome of each answer,
// a retry that keeps the failure up until the new answer, an answer after the page went, and the
// rows the screen draws.
#include "app/features/notifications/presentation/notifications_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;

namespace tst_notifications_page {

namespace {

// Stands in for the use case at the bottom of the chain: a page or cubit calls it and gets
// whatever p is programmed with. The base gets a null repository, which is fine only because
// call() is overridden and never reaches it. Tests set p.answer, and p.hold() keeps a call waiting
// until p.gate is opened. Unprogrammed, it answers with an empty list.
class FakeGetNotifications : public GetNotifications {
 public:
  FakeGetNotifications() : GetNotifications(nullptr) {}
  test::Programmed<QList<NotificationItem>> p{Ok{QList<NotificationItem>{}}, nullptr};
  QCoro::Task<Result<QList<NotificationItem>>> call(NoParams) override { return p.respond(); }
};

// Title and body derive from the id, so item("a") reads "Title a" and "Body a", which the row test
// checks.
NotificationItem item(const QString& id, bool unread = false, std::optional<QString> avatar = std::nullopt) {
  return {id, "Title " + id, "Body " + id, std::move(avatar), unread};
}

}  // namespace

class TestNotificationsPage : public QObject {
  Q_OBJECT

  std::shared_ptr<FakeGetNotifications> use_;
  test::FakePageContext pages_;

 private slots:
  // A new fake and a cleared page context for each test keep a programmed answer, a held gate or
  // recorded navigation from leaking into the next one.
  void init() {
    use_ = std::make_shared<FakeGetNotifications>();
    pages_ = {};
  }

  // The answer column is a selector that the test turns into a result: 0 for one item, 1 for an
  // empty list, 2 for a failure.
  void eachAnswerHasItsLook_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("look");
    QTest::newRow("items") << 0 << int(NotificationsPage::List);
    QTest::newRow("none") << 1 << int(NotificationsPage::Empty);
    QTest::newRow("failure") << 2 << int(NotificationsPage::Failure);
  }
  void eachAnswerHasItsLook() {
    QFETCH(int, answer);
    QFETCH(int, look);
    use_->p.answer = answer == 0   ? Result<QList<NotificationItem>>(Ok{QList<NotificationItem>{item("a")}})
                     : answer == 1 ? Result<QList<NotificationItem>>(Ok{QList<NotificationItem>{}})
                                   : Result<QList<NotificationItem>>(Err{ServerFailure("No route.")});
    // Building the page starts the load, so the hold must come first; otherwise the answer could
    // arrive before the Loading look is checked.
    use_->p.hold();
    NotificationsPage page(pages_, std::make_shared<NotificationsCubit>(use_));
    QCOMPARE(page.look(), NotificationsPage::Loading);
    use_->p.gate->open();
    QTRY_COMPARE(int(page.look()), look);
    // The message is filled only for the failure row; the list and empty looks leave it empty.
    QCOMPARE(page.message(), answer == 2 ? QString("No route.") : QString());
  }

  void aRetryKeepsTheFailureUntilItsAnswer() {
    use_->p.answer = Err{ServerFailure("Down.")};
    NotificationsCubit cubit(use_);
    test::settle(cubit.load());
    QCOMPARE(cubit.state(), NotificationsState(ViewFailure{"Down."}));
    use_->p.answer = Ok{QList<NotificationItem>{item("a", true)}};
    use_->p.hold();
    // A QCoro task starts running as soon as it is called, so by the next line the retry is
    // already waiting at the gate. A load that went back to the loading state first would be
    // caught there.
    auto retry = cubit.load();
    QCOMPARE(cubit.state(), NotificationsState(ViewFailure{"Down."}));
    use_->p.gate->open();
    test::settle(std::move(retry));
    QCOMPARE(cubit.state(), NotificationsState(ViewData<QList<NotificationItem>>{{item("a", true)}, false}));
  }

  void anAnswerAfterCloseIsDropped() {
    use_->p.answer = Ok{QList<NotificationItem>{item("a")}};
    use_->p.hold();
    NotificationsCubit cubit(use_);
    auto load = cubit.load();
    // Closing has to come before the gate opens, so that the answer arrives at a closed cubit. The
    // task is then settled, so the final check runs after the answer was handled and still finds
    // the initial loading state.
    cubit.close();
    use_->p.gate->open();
    test::settle(std::move(load));
    QVERIFY(cubit.state().isLoading());
  }

  void rowsCycleTheirStandInPictures() {
    use_->p.answer = Ok{QList<NotificationItem>{item("a", true, "https://img.test/a.png"), item("b"), item("c"),
                                                item("d"), item("e", true)}};
    NotificationsPage page(pages_, std::make_shared<NotificationsCubit>(use_));
    QTRY_COMPARE(page.look(), NotificationsPage::List);
    const QVariantList rows = page.rows();
    QCOMPARE(rows.size(), 5);
    QStringList fallbacks;
    // Keeps only what follows the last underscore, so a name ending in "_2.png" gives "2.png" and
    // the folder does not matter.
    for (const QVariant& row : rows) fallbacks << row.toMap().value("fallback").toString().section('_', -1);
    QCOMPARE(fallbacks, QStringList({"1.png", "2.png", "3.png", "4.png", "1.png"}));
    const QVariantMap first = rows[0].toMap();
    QCOMPARE(first.value("title").toString(), QString("Title a"));
    QCOMPARE(first.value("body").toString(), QString("Body a"));
    QCOMPARE(first.value("avatar").toString(), QString("https://img.test/a.png"));
    QCOMPARE(first.value("unread").toBool(), true);
    // A missing avatar reads as an empty string in the row.
    QCOMPARE(rows[1].toMap().value("avatar").toString(), QString());
    QCOMPARE(rows[1].toMap().value("unread").toBool(), false);
  }

  void backPopsAndProfileOpens() {
    NotificationsPage page(pages_, std::make_shared<NotificationsCubit>(use_));
    page.onBack();
    page.onProfile();
    QCOMPARE(pages_.popped.size(), 1);
    QCOMPARE(pages_.pushed, QStringList{"/profile"});
  }
};

QTEST_GUILESS_MAIN(TestNotificationsPage)

}  // namespace tst_notifications_page

#include "tst_notifications_page.moc"
