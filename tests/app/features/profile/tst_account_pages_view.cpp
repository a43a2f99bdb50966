// The personal-data, password and mudra ledger screens in the three languages: the server's texts
// as plain text, ticking and the confirmation that a tap outside dismisses, the password rules
// typed with the keyboard, and the ledger's chips, signs and colours.
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/features/profile/presentation/mudra_history_page.h"
#include "app/features/profile/presentation/my_data_page.h"
#include "app/features/profile/presentation/set_password_page.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_profile_repository.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_account_pages_view {

class TestAccountPagesView : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QObject> page_;
  QQuickItem* root_ = nullptr;
  test::FakePageContext pages_;
  std::shared_ptr<test::FakeProfileRepository> repo_;

  bool shown(const char* name) {
    QQuickItem* item = findItem(root_, name);
    return item && test::isShown(item);
  }
  QString textOf(const char* name) { return findItem(root_, name)->property("text").toString(); }
  void click(const char* name, QPointF at = {-1, -1}) {
    QQuickItem* item = findItem(root_, name);
    QVERIFY2(item, name);
    if (at.x() < 0) at = {item->width() / 2, item->height() / 2};
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    QVERIFY(test::waitForFrame(window_.get()));
  }
  void type(const QString& text) {
    for (const QChar c : text) QTest::keyClick(window_.get(), c.toLatin1());
  }
  void show(const char* screen, QSize size = {480, 900}) {
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Profile", screen));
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
    repo_ = std::make_shared<test::FakeProfileRepository>();
    pages_ = {};
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
    AppStrings::use("en");
  }

  void languages_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Hindi") << "hi";
    QTest::newRow("Telugu") << "te";
  }

  void myData_data() { languages_data(); }
  void myData() {
    QFETCH(QString, language);
    test::WarningGuard guard;
    AppStrings::use(language);
    repo_->dataAnswer = Ok{MyData{{{"notes", "<b>Notes</b>", "Saved notes", 6}, {"chat", "Chats", "Messages", 0}},
                                  "Payments are kept for <i>8</i> years."}};
    auto cubit =
        std::make_shared<MyDataCubit>(std::make_shared<GetMyData>(repo_), std::make_shared<DeleteMyData>(repo_),
                                      std::make_shared<DeleteAccount>(repo_), std::function<void()>());
    page_ = std::make_unique<MyDataPage>(pages_, cubit);
    show("MyDataScreen");
    QTRY_VERIFY(shown("category_notes"));
    QCOMPARE(textOf("myDataRetained"), QString("Payments are kept for <i>8</i> years."));
    QCOMPARE(findItem(root_, "myDataRetained")->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(findItem(findItem(root_, "category_chat"), "categoryCount")->property("text").toString(),
             AppStrings::empty());

    click("category_chat");
    QVERIFY(cubit->state().selected.isEmpty());
    click("category_notes");
    QCOMPARE(cubit->state().selected, QStringList{"notes"});
    click("deleteSelected");
    QVERIFY(shown("myDataConfirm"));
    QCOMPARE(textOf("confirmTitle"), AppStrings::deleteSelectedData());
    click("confirmBackdrop", {4, 4});
    QVERIFY(!shown("myDataConfirm"));
    QVERIFY(repo_->deletedCategories.isEmpty());

    // The keys stay in the dialog: Tab goes round its two answers.
    click("deleteSelected");
    const auto focused = [this](const char* name) { return findItem(root_, name)->property("activeFocus").toBool(); };
    QTRY_VERIFY(focused("confirmCancel"));
    for (const char* next : {"confirmYes", "confirmCancel"}) {
      QTest::keyClick(window_.get(), Qt::Key_Tab);
      QVERIFY2(focused(next), next);
    }
    QTest::keyClick(window_.get(), Qt::Key_Backtab);
    QVERIFY(focused("confirmYes"));
    click("confirmYes");
    QTRY_COMPARE(textOf("myDataNotice"), AppStrings::deleted());
    QCOMPARE(repo_->deletedCategories, (QList<QStringList>{{"notes"}}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Typed with the keyboard, checked on the button's Enter.
  void password_data() { languages_data(); }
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
    type("short");
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(findItem(root_, "savePassword")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTRY_COMPARE(textOf("setPasswordError"), AppStrings::passwordTooShort());

    click("newPasswordField");
    type("andlonger");
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    type("shortandlonger");
    click("savePassword");
    QTRY_COMPARE(textOf("setPasswordError"), QString("That password is too weak."));
    QCOMPARE(asked, QStringList{"shortandlonger"});
    QVERIFY(!shown("setPasswordDone"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void mudras_data() { languages_data(); }
  void mudras() {
    QFETCH(QString, language);
    test::WarningGuard guard;
    AppStrings::use(language);
    const QDateTime at(QDate(2024, 10, 5), QTime(9, 0));
    repo_->mudrasAnswer = Ok{QList<MudraEntry>{{"a", "Welcome bonus", true, 5, at},
                                               {"b", "<b>Used at checkout</b> " + QString(40, 'x'), false, 50, at}}};
    page_ = std::make_unique<MudraHistoryPage>(pages_, [this] { return repo_->getMudraHistory(); });
    show("MudraHistoryScreen");
    QTRY_VERIFY(shown("mudraRow1"));
    QCOMPARE(findItem(findItem(root_, "mudraRow0"), "mudraAmount")->property("text").toString(), QString("+5"));
    QCOMPARE(findItem(findItem(root_, "mudraRow0"), "mudraWhen")->property("text").toString(),
             "5 " + AppStrings::oct() + " 2024");

    click("mudraFilterDebits");
    QTRY_VERIFY(!shown("mudraRow1"));
    QQuickItem* amount = findItem(findItem(root_, "mudraRow0"), "mudraAmount");
    QCOMPARE(amount->property("text").toString(), QString("\u221250"));
    QCOMPARE(amount->property("color").value<QColor>(), QColor("#B3261E"));
    QQuickItem* title = findItem(findItem(root_, "mudraRow0"), "mudraTitle");
    QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
    // The amount stays whole beside a long title.
    QVERIFY(amount->mapToScene({amount->width(), 0}).x() <= window_->width());
    QVERIFY(title->mapToScene({title->width(), 0}).x() <= amount->mapToScene({0, 0}).x());

    repo_->mudrasAnswer = Ok{QList<MudraEntry>{{"a", "Welcome bonus", true, 5, at}}};
    static_cast<MudraHistoryPage*>(page_.get())->onRetry();
    QTRY_VERIFY(shown("mudraHistoryEmpty"));
    QCOMPARE(textOf("mudraHistoryEmpty"), AppStrings::mudraNothingHereYet());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestAccountPagesView)

}  // namespace tst_account_pages_view

#include "tst_account_pages_view.moc"
