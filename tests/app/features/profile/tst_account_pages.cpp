// The student's own account pages without QML: the personal-data holder and page (ticking,
// deleting categories, deleting the account with its confirmation), the password page's rules and
// messages, and the mudra ledger's filter, signs and dates.
#include "app/core/strings/app_strings.h"
#include "app/features/profile/presentation/mudra_history_page.h"
#include "app/features/profile/presentation/my_data_page.h"
#include "app/features/profile/presentation/set_password_page.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_profile_repository.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeProfileRepository;

namespace tst_account_pages {

namespace {

// Drives the personal-data cubit and page, the password page and the mudra ledger as plain
// objects, against a fake repository and a fake page context. A test sets the fake's answers
// first, then starts the work through the cubit or a page's handlers, and reads back the state,
// the recorded repository calls and the recorded navigation. Direct coroutine calls are run to
// their end with settle, while work a page starts by itself is awaited with the QTRY macros, which
// keep the event loop turning. Expected texts are written out in English, so the language is set
// back around each test.
MyData threeCategories(qint64 notesCount = 6) {
  return {{{"activity", "Study activity", "Opened", 142},
           {"notes", "Notes", "Saved notes", notesCount},
           {"quiz", "Quiz attempts", "Answers", 18},
           {"chat", "Support chats", "Messages", 0}},
          "Payment records are kept for 8 years."};
}

// One fake repository stands behind all three use cases, so its call list shows loads and
// deletions in the order they happened. The cache callback captures this rig's address, so a rig
// must stay where it was built: a copy would share the cubit, and clearing would still count on
// the first rig.
struct DataRig {
  std::shared_ptr<FakeProfileRepository> repo = std::make_shared<FakeProfileRepository>();
  int cacheCleared = 0;
  std::shared_ptr<MyDataCubit> cubit;
  test::FakePageContext pages;

  DataRig() {
    // The standing answer, given once dataQueue has nothing left. A test that needs one different
    // reply puts it in the queue and leaves this one alone.
    repo->dataAnswer = Ok{threeCategories()};
    cubit = std::make_shared<MyDataCubit>(std::make_shared<GetMyData>(repo), std::make_shared<DeleteMyData>(repo),
                                          std::make_shared<DeleteAccount>(repo), [this] { ++cacheCleared; });
  }
  void loaded() {
    QVERIFY(test::settle(cubit->load()).done);
    QVERIFY(cubit->state().data.hasData());
  }
};

// The title is built from the id, so "b" gives "Entry b", which the ledger page test looks for.
// The default time serves tests that don't look at dates.
MudraEntry entry(const QString& id, bool credit, qint64 amount,
                 QDateTime at = QDateTime(QDate(2024, 10, 5), QTime(9, 0))) {
  return {id, "Entry " + id, credit, amount, at};
}

}  // namespace

class TestAccountPages : public QObject {
  Q_OBJECT

 private slots:
  // The language is shared by the whole process, and ledgerDates switches it to Hindi and Telugu.
  // Without the reset a later test would compare English text with another language.
  void init() { AppStrings::use("en"); }
  void cleanup() { AppStrings::use("en"); }

  // Ticking order is kept, unticking removes, and every toggle clears the notice.
  void ticksAreDeletedInTickingOrder() {
    DataRig rig;
    rig.loaded();
    // With nothing ticked the call ends without asking the repository. The call list further down
    // confirms it, holding one "delete data" although deleteSelected ran twice.
    QVERIFY(test::settle(rig.cubit->deleteSelected()).done);
    QVERIFY(rig.repo->deletedCategories.isEmpty());

    rig.cubit->toggle("quiz");
    rig.cubit->toggle("activity");
    rig.cubit->toggle("notes");
    // The second toggle of "activity" takes it out again, so quiz, activity, notes becomes quiz,
    // notes, with the order of the other two unchanged.
    rig.cubit->toggle("activity");
    // Queued after the first load, so it can only answer the reload that follows the deletion. Its
    // notes count is 0 instead of 6, which tells the two answers apart.
    rig.repo->dataQueue = {Ok{threeCategories(0)}};
    QVERIFY(test::settle(rig.cubit->deleteSelected()).done);
    // The outer list has one inner list per deletion request. The extra parentheses keep the macro
    // from splitting the braced list at its commas.
    QCOMPARE(rig.repo->deletedCategories, (QList<QStringList>{{"quiz", "notes"}}));
    QCOMPARE(rig.repo->calls, (QStringList{"data", "delete data", "data"}));
    QVERIFY(rig.cubit->state().selected.isEmpty());
    QCOMPARE(rig.cubit->state().notice, std::optional<QString>("Deleted."));
    // Index 1 is "notes". A cubit that kept the first answer instead of loading again would still
    // show 6 here.
    QCOMPARE(rig.cubit->state().data.data()->categories[1].count, qint64(0));

    rig.cubit->toggle("quiz");
    QVERIFY(!rig.cubit->state().notice);
  }

  void aRefusedDeletionKeepsTheTicks() {
    DataRig rig;
    rig.loaded();
    rig.repo->deleteDataAnswer = Err{ServerFailure("Try later.")};
    rig.cubit->toggle("notes");
    QVERIFY(test::settle(rig.cubit->deleteSelected()).done);
    // The ticks stay so that the student can try again with the same choice, and the notice
    // carries the server's own words.
    QCOMPARE(rig.cubit->state().selected, QStringList{"notes"});
    QCOMPARE(rig.cubit->state().notice, std::optional<QString>("Try later."));
    QVERIFY(!rig.cubit->state().busy);
  }

  // While one deletion runs, neither a second one nor the other kind starts.
  void deletionsExcludeEachOther() {
    DataRig rig;
    rig.loaded();
    rig.cubit->toggle("notes");
    // Set after the load, so that the deletion is the call left hanging. While held, the fake
    // records a call but doesn't answer it until release.
    rig.repo->held = true;
    // The task runs up to its first wait before it is returned, so busy is already up on the next
    // line. It is kept in a variable because it must be finished later.
    auto first = rig.cubit->deleteSelected();
    QVERIFY(rig.cubit->state().busy);
    QVERIFY(test::settle(rig.cubit->deleteSelected()).done);
    QVERIFY(test::settle(rig.cubit->deleteAccount()).done);
    // The two attempts made while busy ended at once and left no call behind.
    QCOMPARE(rig.repo->calls, (QStringList{"data", "delete data"}));
    // Lifted before the release, because a successful deletion loads the data again and that load
    // would otherwise hang too.
    rig.repo->held = false;
    // The index counts recorded calls: 0 was the load, 1 is the deletion.
    rig.repo->release(1);
    QVERIFY(test::settle(std::move(first)).done);
    QVERIFY(!rig.cubit->state().busy);
  }

  // The server's refusal keeps the student here; once the account is gone the cache is cleared
  // and the page leaves for /login, also when the sign-out did not end cleanly.
  void accountDeletion_data() {
    QTest::addColumn<bool>("refused");
    // Filled only where the account is gone but the sign-out failed. The refusal has its own text,
    // so this stays empty in that row.
    QTest::addColumn<QString>("signOutFailure");
    QTest::newRow("deleted") << false << "";
    QTest::newRow("deleted, sign-out failed") << false << "Sign-out failed.";
    QTest::newRow("refused") << true << "";
  }
  void accountDeletion() {
    QFETCH(bool, refused);
    QFETCH(QString, signOutFailure);
    DataRig rig;
    if (refused)
      rig.repo->deleteAccountAnswer = Err{ServerFailure("Not now.")};
    else if (!signOutFailure.isEmpty())
      rig.repo->deleteAccountAnswer = Ok{AccountDeletion{signOutFailure}};
    // The page starts the load itself, so this test doesn't call loaded() first.
    MyDataPage page(rig.pages, rig.cubit);
    QTRY_COMPARE(page.look(), MyDataPage::Data);

    page.onDeleteAccount();
    QCOMPARE(page.confirming(), MyDataPage::DeleteAccount);
    QCOMPARE(page.confirmTitle(), QString("Delete your account?"));
    QCOMPARE(page.confirmLabel(), QString("Delete account"));
    // The first round answers no. Draining the events gives a wrongly started deletion the chance
    // to show itself before the call list is checked.
    page.onConfirmAnswered(false);
    QCOMPARE(page.confirming(), MyDataPage::NoQuestion);
    test::drainEvents();
    QVERIFY(!rig.repo->calls.contains("delete account"));

    page.onDeleteAccount();
    page.onConfirmAnswered(true);
    // Wait for the call before waiting for busy to fall: busy is also false before the deletion
    // begins, so the second wait alone could pass too early.
    QTRY_VERIFY(rig.repo->calls.contains("delete account"));
    QTRY_VERIFY(!page.busy());
    QCOMPARE(rig.cubit->state().accountDeleted, !refused);
    QCOMPARE(rig.cacheCleared, refused ? 0 : 1);
    // A refusal leaves this list empty. In the other two rows the page goes to /login, and a
    // failed sign-out doesn't hold it back.
    QCOMPARE(rig.pages.gone, refused ? QStringList{} : QStringList{"/login"});
    QCOMPARE(page.notice(), refused ? QString("Not now.") : signOutFailure);
    // The sign-out failure is also shown as a snack, as the page that holds the notice is being
    // left. A refusal stays on the page as a notice and makes no snack.
    QCOMPARE(rig.pages.snacks, signOutFailure.isEmpty() ? QStringList{} : QStringList{signOutFailure});
  }

  // An empty category shows "Empty" and cannot be ticked; nothing is asked with nothing ticked.
  void thePageGuardsItsCategories() {
    DataRig rig;
    MyDataPage page(rig.pages, rig.cubit);
    QTRY_COMPARE(page.look(), MyDataPage::Data);
    QCOMPARE(page.categories()[3].toMap().value("count").toString(), QString("Empty"));
    QCOMPARE(page.retained(), QString("Payment records are kept for 8 years."));
    page.onToggle("chat");
    // A key that isn't among the categories is ignored just like an empty category, so it can't
    // reach the deletion request.
    page.onToggle("unknown");
    QVERIFY(rig.cubit->state().selected.isEmpty());
    QVERIFY(!page.canDeleteSelected());
    page.onDeleteSelected();
    QCOMPARE(page.confirming(), MyDataPage::NoQuestion);

    page.onToggle("notes");
    QVERIFY(page.categories()[1].toMap().value("ticked").toBool());
    page.onDeleteSelected();
    QCOMPARE(page.confirmBody(), QString("The ticked categories will be deleted for good."));
    page.onConfirmAnswered(true);
    QTRY_COMPARE(page.notice(), QString("Deleted."));
    // One request with "notes" alone: the earlier toggles of "chat" and "unknown" left nothing
    // behind.
    QCOMPARE(rig.repo->deletedCategories, (QList<QStringList>{{"notes"}}));

    page.onBack();
    QCOMPARE(rig.pages.popped.size(), 1);
  }

  void aFailedLoadRetries() {
    DataRig rig;
    // One failure is queued. The retry finds the queue used up and gets the rig's standing answer.
    rig.repo->dataQueue = {Err{ServerFailure("Offline.")}};
    MyDataPage page(rig.pages, rig.cubit);
    QTRY_COMPARE(page.look(), MyDataPage::Failure);
    QCOMPARE(page.message(), QString("Offline."));
    page.onRetry();
    QTRY_COMPARE(page.look(), MyDataPage::Data);
  }

  // The two rules in order, length first, on the text as typed; then the service's answer.
  void passwordRules_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("error");
    // Breaks both rules, as "xyz" doesn't match either. The length message must win, which pins
    // the order of the checks.
    QTest::newRow("seven characters") << "abcdefg"
                                      << "xyz"
                                      << "" << false << "Use at least 8 characters.";
    QTest::newRow("different") << "abcdefgh"
                               << "abcdefgi"
                               << "" << false << "The two passwords don’t match.";
    // Nine characters against eight. If the page trimmed its input the two would match and the
    // password would be sent.
    QTest::newRow("trailing blank") << "abcdefgh "
                                    << "abcdefgh"
                                    << "" << false << "The two passwords don’t match.";
    QTest::newRow("saved") << "abcdefgh"
                           << "abcdefgh"
                           << "" << true << "";
    // A known code inside the service's message is turned into advice, while the next row keeps
    // the message and loses just its "Exception: " prefix.
    QTest::newRow("fresh sign-in needed") << "abcdefgh"
                                          << "abcdefgh"
                                          << "auth: requires-recent-login" << true
                                          << "For your security, sign out, sign in again and then try once more.";
    QTest::newRow("prefix removed") << "abcdefgh"
                                    << "abcdefgh"
                                    << "Exception: Weak password" << true << "Weak password";
  }
  void passwordRules() {
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, failure);
    QFETCH(bool, sent);
    QFETCH(QString, error);
    test::FakePageContext pages;
    QStringList asked;
    SetPasswordPage::Deps deps;
    // The captures live in the lambda and not in the coroutine's frame, so the page that takes
    // over deps must outlive the running task. Here settle ends the task first.
    deps.setPassword = [&asked, failure](QString p) -> QCoro::Task<Result<void>> {
      asked << p;
      if (!failure.isEmpty()) co_return Err{ServerFailure(failure)};
      co_return Ok<void>{};
    };
    SetPasswordPage page(pages, std::move(deps));
    page.setNewPassword(password);
    page.setConfirmation(confirmation);
    QVERIFY(test::settle(page.save()).done);
    // A rule broken on the page must stop the request itself, not merely show a message. What is
    // sent is the text exactly as typed.
    QCOMPARE(asked, sent ? QStringList{password} : QStringList{});
    QCOMPARE(page.error(), error);
    const bool saved = sent && failure.isEmpty();
    QCOMPARE(page.done(), saved);
    // The field is emptied on success alone. After a broken rule or a refusal the typed text stays
    // for correction.
    QCOMPARE(page.newPassword().isEmpty(), saved);
    QVERIFY(!page.busy());
  }

  // After a success the fields are empty: saving again shows the length rule beside the done line.
  void savedThenAgain() {
    test::FakePageContext pages;
    SetPasswordPage::Deps deps;
    deps.setPassword = [](QString) -> QCoro::Task<Result<void>> { co_return Ok<void>{}; };
    // With nothing to pop, onBack goes to /home instead.
    deps.canPop = [] { return false; };
    SetPasswordPage page(pages, std::move(deps));
    page.setNewPassword("abcdefgh");
    page.setConfirmation("abcdefgh");
    QVERIFY(test::settle(page.save()).done);
    // The first save emptied both fields, so this one fails on length, 0 being under 8. The done
    // flag from the first save stays up.
    QVERIFY(test::settle(page.save()).done);
    QVERIFY(page.done());
    QCOMPARE(page.error(), QString("Use at least 8 characters."));
    page.onBack();
    QCOMPARE(pages.gone, QStringList{"/home"});
  }

  void ledgerFilterAndSigns_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("amounts");
    QTest::newRow("all") << int(MudraFilter::all) << QStringList{"+5", "\u221250", "+100"};
    QTest::newRow("credits") << int(MudraFilter::credit) << QStringList{"+5", "+100"};
    QTest::newRow("debits") << int(MudraFilter::debit) << QStringList{"\u221250"};
  }
  void ledgerFilterAndSigns() {
    QFETCH(int, filter);
    QFETCH(QStringList, amounts);
    const QList<MudraEntry> entries{entry("a", true, 5), entry("b", false, 50), entry("c", true, 100)};
    QStringList shown;
    for (const MudraEntry& e : filterMudras(entries, MudraFilter(filter))) shown << mudraAmount(e);
    QCOMPARE(shown, amounts);
  }

  void ledgerDates_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("when");
    const QDateTime lateNight(QDate(2024, 12, 31), QTime(23, 30));
    QTest::newRow("late on new year's eve") << "en" << lateNight << "31 Dec 2024";
    QTest::newRow("no leading zero") << "en" << QDateTime(QDate(2024, 10, 5), QTime(0, 5)) << "5 Oct 2024";
    // The same instant given in UTC must still show the local day. At five hours behind UTC it is
    // 04:30 on 1 January, so printing the date without converting would give the wrong year.
    QTest::newRow("utc taken locally") << "en" << lateNight.toUTC() << "31 Dec 2024";
    QTest::newRow("Hindi") << "hi" << lateNight << "31 दिसंबर 2024";
    QTest::newRow("Telugu") << "te" << QDateTime(QDate(2025, 2, 1), QTime(8, 0)) << "1 ఫిబ్రవరి 2025";
  }
  void ledgerDates() {
    QFETCH(QString, language);
    QFETCH(QDateTime, at);
    QFETCH(QString, when);
    AppStrings::use(language);
    QCOMPARE(mudraWhen(at), when);
  }

  // The filter survives a failed load and its retry; an empty ledger is its own look, and a
  // filter that lets nothing through is another.
  void theLedgerPage() {
    test::FakePageContext pages;
    auto repo = std::make_shared<FakeProfileRepository>();
    // The load made on construction takes this failure, and the retry then gets the standing
    // answer.
    repo->mudrasQueue = {Err{ServerFailure("Offline.")}};
    repo->mudrasAnswer = Ok{QList<MudraEntry>{entry("a", true, 5), entry("b", true, 20)}};
    MudraHistoryPage page(pages, [repo] { return repo->getMudraHistory(); });
    QTRY_COMPARE(page.look(), MudraHistoryPage::Failure);
    QCOMPARE(page.message(), QString("Offline."));
    // Chosen while the page shows the failure, to prove that the retry doesn't set the filter
    // back.
    page.onFilter(MudraHistoryPage::Credits);
    QList<MudraHistoryPage::Look> looks;
    // Connected after the filter change, so looks records the retry alone. The exact pair checked
    // below also rules out a surplus signal between Loading and List.
    connect(&page, &MudraHistoryPage::stateChanged, &page, [&] { looks << page.look(); });
    page.onRetry();
    QTRY_COMPARE(page.look(), MudraHistoryPage::List);
    QCOMPARE(looks, (QList<MudraHistoryPage::Look>{MudraHistoryPage::Loading, MudraHistoryPage::List}));
    QCOMPARE(page.filter(), MudraHistoryPage::Credits);
    QCOMPARE(page.rows().size(), 2);
    QCOMPARE(page.rows()[1].toMap().value("title").toString(), QString("Entry b"));
    // Both entries are credits, so nothing passes the filter, and the look changes at once without
    // another load.
    page.onFilter(MudraHistoryPage::Debits);
    QCOMPARE(page.look(), MudraHistoryPage::NoMatch);

    repo->mudrasAnswer = Ok{QList<MudraEntry>{}};
    page.onRetry();
    // The filter is still on debits, yet the look is Empty and not NoMatch: an empty ledger is
    // told apart before the filter counts.
    QTRY_COMPARE(page.look(), MudraHistoryPage::Empty);
    page.onProfile();
    QCOMPARE(pages.pushed, QStringList{"/profile"});
  }

  void aLateLedgerIsDropped() {
    test::FakePageContext pages;
    auto repo = std::make_shared<FakeProfileRepository>();
    repo->held = true;
    auto page = std::make_unique<MudraHistoryPage>(pages, [repo] { return repo->getMudraHistory(); });
    QCOMPARE(repo->calls.size(), 1);
    // The page goes while its load is still waiting. Releasing the answer afterwards resumes that
    // load, which must not touch the destroyed page; the test passes by getting through the
    // drained events unharmed.
    page.reset();
    repo->release(0);
    test::drainEvents();
  }
};

// No windows are needed for these objects, so a core application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestAccountPages)

}  // namespace tst_account_pages

#include "tst_account_pages.moc"
