// The personal-data, password and mudra ledger screens in the three languages: the server's texts
// as plain text, ticking and the confirmation that a tap outside dismisses, the password rules
// typed with the keyboard, and the ledger's chips, signs and colours.
#include "app/core/strings/app_strings.h"
#include "app/features/profile/presentation/mudra_history_page.h"
#include "app/features/profile/presentation/my_data_page.h"
#include "app/features/profile/presentation/set_password_page.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_profile_repository.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_account_pages_view {

// Shows the account screens in a Quick window, works them with clicks and keys on items found by
// name, and checks both what is displayed and what reached the cubit or the repository. A test
// sets the repository's answer, builds the page object and then hands it to the screen through
// show, which needs page_ to be filled. Cleanup closes the screen before the page is destroyed, so
// no binding is left reading a dead object. The warning guard is made before the screen loads and
// checked last, so a QML warning along the way fails the test.
class TestAccountPagesView : public QObject {
  Q_OBJECT

  test::ScreenHost host_;
  // Held as a QObject because the tests put three different page types here. The page refers to
  // pages_, which is declared later and so destroyed earlier; cleanup must therefore reset the
  // page itself.
  std::unique_ptr<QObject> page_;
  test::FakePageContext pages_;
  std::shared_ptr<test::FakeProfileRepository> repo_;

  // Waits for a frame after the click, so that changes in layout and visibility have taken effect
  // before the next check or click.
  void click(const char* name, QPointF at = {-1, -1}) {
    host_.click(name, at);
    QVERIFY(test::waitForFrame(host_.window()));
  }
  void show(const char* screen) { host_.show("Velmora.Profile", screen, {480, 900}, page_.get()); }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    repo_ = std::make_shared<test::FakeProfileRepository>();
    // Qt Test uses one object for all the test functions, so navigation recorded by one test would
    // otherwise show up in the next.
    pages_ = {};
  }
  void cleanup() {
    host_.close();
    page_.reset();
    AppStrings::use("en");
  }

  void myData_data() { test::addLanguageRows(); }
  void myData() {
    QFETCH(QString, language);
    test::WarningGuard guard;
    AppStrings::use(language);
    // The markup is there to be displayed letter by letter. The chat category is empty, for the
    // tile that can't be ticked.
    repo_->dataAnswer = Ok{MyData{{{"notes", "<b>Notes</b>", "Saved notes", 6}, {"chat", "Chats", "Messages", 0}},
                                  "Payments are kept for <i>8</i> years."}};
    auto cubit =
        std::make_shared<MyDataCubit>(std::make_shared<GetMyData>(repo_), std::make_shared<DeleteMyData>(repo_),
                                      std::make_shared<DeleteAccount>(repo_), std::function<void()>());
    page_ = std::make_unique<MyDataPage>(pages_, cubit);
    show("MyDataScreen");
    QTRY_VERIFY(host_.shown("category_notes"));
    QCOMPARE(host_.textOf("myDataRetained"), QString("Payments are kept for <i>8</i> years."));
    // Comparing the text alone proves little, because an item set to rich text returns the same
    // string from its text property. The format shows that the tags aren't interpreted.
    QCOMPARE(host_.find("myDataRetained")->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(findItem(host_.find("category_chat"), "categoryCount")->property("text").toString(), AppStrings::empty());

    click("category_chat");
    QVERIFY(cubit->state().selected.isEmpty());
    click("category_notes");
    QCOMPARE(cubit->state().selected, QStringList{"notes"});
    click("deleteSelected");
    QVERIFY(host_.shown("myDataConfirm"));
    QCOMPARE(host_.textOf("confirmTitle"), AppStrings::deleteSelectedData());
    // A point near the corner of the backdrop, so that the click lands outside the question and
    // not on one of its buttons.
    click("confirmBackdrop", {4, 4});
    QVERIFY(!host_.shown("myDataConfirm"));
    // Dismissing deletes nothing and leaves the tick in place, or the next click on "Delete
    // selected" would have nothing to ask about.
    QVERIFY(repo_->deletedCategories.isEmpty());

    // The keys stay in the dialog: Tab goes round its two answers.
    click("deleteSelected");
    const auto focused = [this](const char* name) { return host_.find(name)->property("activeFocus").toBool(); };
    // The question opens with the focus on Cancel, so a key pressed in haste doesn't confirm a
    // deletion.
    QTRY_VERIFY(focused("confirmCancel"));
    // From Cancel, Tab goes to Yes and then round to Cancel again. Shift+Tab from there must wrap
    // backwards to Yes.
    for (const char* next : {"confirmYes", "confirmCancel"}) {
      QTest::keyClick(host_.window(), Qt::Key_Tab);
      QVERIFY2(focused(next), next);
    }
    QTest::keyClick(host_.window(), Qt::Key_Backtab);
    QVERIFY(focused("confirmYes"));
    click("confirmYes");
    QTRY_COMPARE(host_.textOf("myDataNotice"), AppStrings::deleted());
    QCOMPARE(repo_->deletedCategories, (QList<QStringList>{{"notes"}}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // By keys only: a tick keeps the focus on its tile, and the question's Escape gives it back to
  // "Delete selected".
  void myDataByKeyboard() {
    test::WarningGuard guard;
    // Both counts are above zero here, since the Tab steps below expect to stop at the chat tile
    // too.
    repo_->dataAnswer = Ok{MyData{{{"notes", "Notes", "Saved notes", 6}, {"chat", "Chats", "Messages", 2}}, "Kept."}};
    auto cubit =
        std::make_shared<MyDataCubit>(std::make_shared<GetMyData>(repo_), std::make_shared<DeleteMyData>(repo_),
                                      std::make_shared<DeleteAccount>(repo_), std::function<void()>());
    page_ = std::make_unique<MyDataPage>(pages_, cubit);
    show("MyDataScreen");
    QTRY_VERIFY(host_.shown("category_notes"));
    const auto focused = [this](const char* name) { return host_.find(name)->property("activeFocus").toBool(); };
    host_.find("category_notes")->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(cubit->state().selected, QStringList{"notes"});
    // The tick changes the list the tiles are drawn from. If that rebuilt the tile, the focus
    // would be lost and the Tab steps would start from the wrong place.
    QTRY_VERIFY(focused("category_notes"));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(focused("category_chat"));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(focused("deleteSelected"));
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_VERIFY(focused("confirmCancel"));
    QTest::keyClick(host_.window(), Qt::Key_Escape);
    QTRY_VERIFY(!host_.shown("myDataConfirm"));
    QTRY_VERIFY(focused("deleteSelected"));
    QVERIFY(repo_->deletedCategories.isEmpty());
    // Escape must be used up by the question. If it also reached the page behind, the student
    // would leave the screen.
    QCOMPARE(pages_.popped.size(), 0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Typed with the keyboard, checked on the button's Enter.
  void password_data() { test::addLanguageRows(); }
  void password() {
    QFETCH(QString, language);
    test::WarningGuard guard;
    AppStrings::use(language);
    QStringList asked;
    SetPasswordPage::Deps deps;
    deps.setPassword = [&asked](QString p) -> QCoro::Task<Result<void>> {
      asked << p;
      co_return Err{ServerFailure("Exception: That password is too weak.")};
    };
    page_ = std::make_unique<SetPasswordPage>(pages_, std::move(deps));
    show("SetPasswordScreen");
    click("newPasswordField");
    host_.type("short");
    // Two Tabs: the first passes to the confirmation field, left empty, and the second reaches the
    // button.
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.find("savePassword")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_COMPARE(host_.textOf("setPasswordError"), AppStrings::passwordTooShort());

    click("newPasswordField");
    // Typing goes on after the "short" left by the refused save, giving "shortandlonger". The
    // confirmation is typed in one go and matches only if the first field kept its text.
    host_.type("andlonger");
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    host_.type("shortandlonger");
    click("savePassword");
    QTRY_COMPARE(host_.textOf("setPasswordError"), QString("That password is too weak."));
    // One entry proves that the five-letter attempt never reached the service.
    QCOMPARE(asked, QStringList{"shortandlonger"});
    QVERIFY(!host_.shown("setPasswordDone"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void mudras_data() { test::addLanguageRows(); }
  void mudras() {
    QFETCH(QString, language);
    test::WarningGuard guard;
    AppStrings::use(language);
    const QDateTime at(QDate(2024, 10, 5), QTime(9, 0));
    repo_->mudrasAnswer = Ok{QList<MudraEntry>{{"a", "Welcome bonus", true, 5, at},
                                               {"b", "<b>Used at checkout</b> " + QString(40, 'x'), false, 50, at}}};
    page_ = std::make_unique<MudraHistoryPage>(pages_, [this] { return repo_->getMudraHistory(); });
    show("MudraHistoryScreen");
    QTRY_VERIFY(host_.shown("mudraRow1"));
    QCOMPARE(findItem(host_.find("mudraRow0"), "mudraAmount")->property("text").toString(), QString("+5"));
    QCOMPARE(findItem(host_.find("mudraRow0"), "mudraWhen")->property("text").toString(),
             "5 " + AppStrings::oct() + " 2024");

    click("mudraFilterDebits");
    QTRY_VERIFY(!host_.shown("mudraRow1"));
    // Looked up again after the filter: row 0 is now the debit, which stood in row 1 before.
    QQuickItem* amount = findItem(host_.find("mudraRow0"), "mudraAmount");
    QCOMPARE(amount->property("text").toString(), QString("\u221250"));
    QCOMPARE(amount->property("color").value<QColor>(), QColor("#B3261E"));
    QQuickItem* title = findItem(host_.find("mudraRow0"), "mudraTitle");
    QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
    // The amount stays whole beside a long title.
    QVERIFY(amount->mapToScene({amount->width(), 0}).x() <= host_.window()->width());
    QVERIFY(title->mapToScene({title->width(), 0}).x() <= amount->mapToScene({0, 0}).x());

    // The one entry is a credit while the filter still stands on debits, so the ledger isn't empty
    // but nothing passes. The screen must show its message for that instead of a blank list.
    repo_->mudrasAnswer = Ok{QList<MudraEntry>{{"a", "Welcome bonus", true, 5, at}}};
    static_cast<MudraHistoryPage*>(page_.get())->onRetry();
    QTRY_VERIFY(host_.shown("mudraHistoryEmpty"));
    QCOMPARE(host_.textOf("mudraHistoryEmpty"), AppStrings::mudraNothingHereYet());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestAccountPagesView)

}  // namespace tst_account_pages_view

#include "tst_account_pages_view.moc"
