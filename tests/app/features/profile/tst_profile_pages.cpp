// The profile's pages without QML: what the profile page shows and where its callbacks lead, the
// avatar change, the invitation, sign-out, and the edit page's fill-once and close-once rules.
#include "app/core/error/exceptions.h"
#include "app/core/media/picture_picker_sheet.h"
#include "app/core/media/remote_pictures.h"
#include "app/core/security/address_rule.h"
#include "app/core/strings/app_strings.h"
#include "app/features/profile/presentation/edit_details_page.h"
#include "app/features/profile/presentation/profile_page.h"
#include "tests/fakes/fake_cart_repository.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_profile_repository.h"
#include "tests/fakes/settle.h"

#include <QtTest>

#include <functional>

using namespace velmora;
using test::FakeProfileRepository;

namespace tst_profile_pages {

namespace {

// Sheets complete when shown; `choose` picks in the picture sheet first (or leaves it dismissed).
class ChoosingPageContext : public test::FakePageContext {
 public:
  // The choice stays set until it is changed, so in avatarChange one assignment to Library serves
  // both the upload that works and the later one that fails.
  std::optional<int> choose;
  QCoro::Task<void> showSheet(SheetRequest sheet, QObject* owner) override {
    // The picker has to be read out of the request first, because the request is moved into the
    // base call below. A sheet that carries no PicturePickerSheet gives a null pointer here and is
    // passed on as it is.
    if (choose)
      if (auto* picker = sheet.properties.value("sheet").value<PicturePickerSheet*>()) picker->choose(*choose);
    return test::FakePageContext::showSheet(std::move(sheet), owner);
  }
};

// Each outcome is set by a field: a non-empty failure is thrown, otherwise url is returned, and an
// unset url comes back as an empty optional. Failure is tested before url, so a test can add a
// failure without clearing the address of an earlier success.
class FakeUploader : public QObject, public ImageUploader {
  Q_OBJECT
 public:
  std::optional<QString> url;
  QString failure;
  // While this is true a started upload waits for released(), which lets a test look at the page
  // in the middle of an upload.
  bool held = false;
  // Counted on entry, before any wait or failure, so an upload that is still held or that throws
  // is in the number too.
  int calls = 0;
  // The flag must be cleared before the signal goes out: the waiting loop reads it again on waking
  // and would go back to sleep if it were still set. Draining the events then lets the woken
  // upload run on before the test continues.
  void release() {
    held = false;
    emit released();
    test::drainEvents();
  }
  QCoro::Task<std::optional<QString>> pickAndUpload(UploadPurpose, PictureSource) override {
    ++calls;
    QPointer<FakeUploader> self(this);
    while (self && self->held) co_await qCoro(this, &FakeUploader::released);
    if (!failure.isEmpty()) throw Exception(failure);
    std::optional<QString> copy = url;  // a member handed to co_return would be moved out
    co_return copy;
  }
 signals:
  void released();
};

// A filled-in student whose values the tests expect back as text: 4 August 2025 becomes "Joined in
// August 2025" and 240 becomes the mudras "240". The fields are given by position, so a change to
// the order in StudentProfile has to be followed here.
StudentProfile asha(const QString& username = "asha", const QString& image = "") {
  return {
      "Asha Rao", QDateTime(QDate(2025, 8, 4), QTime(9, 30)), "Semester 5", "asha@velmora.test", username, image, 240,
      5};
}

// The fakes behind one profile page, shared with it through pointers so that a test can change an
// answer or read a record after the page exists. The callbacks made in page() hold this Rig's
// address, so it must stay where it is and outlive the page; the tests declare the Rig first,
// which destroys the page first.
struct Rig {
  std::shared_ptr<FakeProfileRepository> repo = std::make_shared<FakeProfileRepository>();
  std::shared_ptr<test::FakeCartRepository> cart = std::make_shared<test::FakeCartRepository>();
  std::shared_ptr<FakeUploader> uploader = std::make_shared<FakeUploader>();
  std::shared_ptr<PickedPictures> picked = std::make_shared<PickedPictures>();
  ChoosingPageContext pages;
  // Subject and text are appended one after the other, so one invitation adds two entries, the
  // subject first.
  QStringList shared;
  // The version name and the build number; an empty build makes the page show the name alone.
  std::pair<QString, QString> version{"1.4.0", "42"};

  // Set the fakes' answers before calling this: the events are drained before it returns, so the
  // caller gets a page whose first load has already run against them.
  std::unique_ptr<ProfilePage> page() {
    ProfilePage::Deps deps;
    deps.cubit = std::make_shared<ProfileCubit>(std::make_shared<GetProfile>(repo), std::make_shared<SignOut>(repo),
                                                std::function<void()>());
    deps.paymentHistory = std::make_shared<GetPaymentHistory>(cart);
    deps.uploader = uploader;
    // The pair is read when the page asks for it, not copied when the callback is made.
    deps.versionInfo = [this] { return version; };
    deps.share = [this](const QString& text, const QString& subject) { shared << subject << text; };
    deps.websiteOrigin = "https://velmora.test";
    deps.picked = picked;
    auto page = std::make_unique<ProfilePage>(pages, std::move(deps));
    test::drainEvents();
    return page;
  }
};

// Records differ only in their id, which is how a test tells which of several payments the page
// put first.
PaymentRecord payment(const QString& id) {
  PaymentRecord r;
  r.id = id;
  r.date = QDateTime(QDate(2024, 10, 5), QTime(9, 0));
  r.status = PaymentStatus::successful;
  r.subtotal = 999;
  r.tax = 180;
  return r;
}

}  // namespace

// The address rule and the language belong to the whole process, not to a Rig, so they carry over
// from one test to the next. The rule is set once for all tests, and the test that switches the
// language switches it back.
class TestProfilePages : public QObject {
  Q_OBJECT

 private slots:
  // The API origin of these tests, the one place plain http may reach.
  void initTestCase() { AddressRule::setCurrent(AddressRule({"http://127.0.0.1:8080"})); }

  // The brackets belong to the build number: "42" gives "1.4.0 (42)", and an empty build gives
  // "1.4.0" with no empty brackets. An empty firstId means that no payment is offered.
  void firstShow_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("historyFails");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("firstId");
    QTest::newRow("build and payments") << "42" << false << "1.4.0 (42)"
                                        << "#A1";
    QTest::newRow("no build, failed history") << "" << true << "1.4.0"
                                              << "";
  }
  void firstShow() {
    QFETCH(QString, build);
    QFETCH(bool, historyFails);
    QFETCH(QString, version);
    QFETCH(QString, firstId);
    Rig rig;
    rig.version.second = build;
    rig.repo->profileAnswer = Ok{asha()};
    // A failed payment history must not take the profile down with it. Both rows expect the
    // Content look, and the failure shows only as an empty first payment.
    rig.cart->historyAnswer = historyFails ? Result<QList<PaymentRecord>>(Err{ServerFailure("Down.")})
                                           : Result<QList<PaymentRecord>>(Ok{QList{payment("#A1"), payment("#B2")}});
    auto page = rig.page();
    QCOMPARE(page->look(), ProfilePage::Content);
    QCOMPARE(page->version(), version);
    // Without a payment the lookup finds no id and turns into an empty string, so the same
    // comparison serves both rows.
    QCOMPARE(page->firstPayment().value("id").toString(), firstId);
    QCOMPARE(page->profile()["mudras"].toString(), QString("240"));
    // With no payment to open, the tap must push no route at all, not a details page without a
    // record.
    page->onOpenPayment();
    QCOMPARE(rig.pages.pushed, firstId.isEmpty() ? QStringList{} : QStringList{"/profile/payment-history/details"});
  }

  // The label is made when shown, so a language switch redraws it with the new month at once.
  void joinedFollowsTheLanguage() {
    AppStrings::use("en");
    Rig rig;
    rig.repo->profileAnswer = Ok{asha()};
    auto page = rig.page();
    QCOMPARE(page->profile()["joined"].toString(), QString("Joined in August 2025"));
    // The spy is attached after the first load, so the signals of that load are not counted and
    // whatever it records comes from the language switch.
    QSignalSpy redrawn(page.get(), &ProfilePage::stateChanged);
    AppStrings::use("te");
    QVERIFY(!redrawn.isEmpty());
    // Only the month follows the language here; the expected label keeps "Joined in" in English.
    QCOMPARE(page->profile()["joined"].toString(), QString("Joined in ఆగస్టు 2025"));
    AppStrings::use("en");
    QCOMPARE(page->profile()["joined"].toString(), QString("Joined in August 2025"));
  }

  // The address ends the text in both rows. Without a username it is the bare origin and the
  // sentence about the username is left out; with "asha" it becomes the origin followed by
  // /invite/asha.
  void theInvitation_data() {
    QTest::addColumn<QString>("username");
    QTest::addColumn<QStringList>("parts");
    const QString intro = AppStrings::iMPreparingForMyExams();
    QTest::newRow("no username") << "" << QStringList{intro, "https://velmora.test"};
    QTest::newRow("username") << "asha"
                              << QStringList{intro, "Open the link, or enter my username @asha when you sign up.",
                                             "https://velmora.test/invite/asha"};
  }
  void theInvitation() {
    QFETCH(QString, username);
    QFETCH(QStringList, parts);
    Rig rig;
    rig.repo->profileAnswer = Ok{asha(username)};
    auto page = rig.page();
    page->onInvite();
    // The parts are separated by blank lines, so the row for "asha" shares three paragraphs and
    // the row without a username two. The subject comes first because of the order in which the
    // Rig records a share.
    QCOMPARE(rig.shared, (QStringList{AppStrings::studyWithMeOnVelmora(), parts.join("\n\n")}));
    QCOMPARE(rig.pages.snacks, QStringList{AppStrings::inviteCopied()});
  }

  // Server pictures through the address rule; the student's own upload of this run from memory;
  // never a local file, even one the student picked.
  void whichAvatarsShow_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << "" << false << "";
    // The expected value goes through RemotePictures as well, so these rows check which addresses
    // are let through and leave the exact form of the result to that class.
    const auto remote = [](const char* address) { return RemotePictures::url(QUrl(address)).toString(); };
    QTest::newRow("https") << "https://img.test/a.png" << false << remote("https://img.test/a.png");
    QTest::newRow("plain http elsewhere") << "http://img.test/a.png" << false << "";
    QTest::newRow("own server") << "http://127.0.0.1:8080/uploads/files/a.png" << false
                                << remote("http://127.0.0.1:8080/uploads/files/a.png");
    QTest::newRow("another port of this machine") << "http://127.0.0.1:631/a.png" << false << "";
    QTest::newRow("a file named by the server") << "/etc/passwd" << false << "";
    // The picked flag stores a picture under the https address only, so the file address finds no
    // bytes in memory and shows nothing.
    QTest::newRow("a file picked here") << "file:///home/a/me.png" << true << "";
    // The bytes stored for this address are the three letters PNG, and their base64 form is UE5H.
    // The picture in memory wins over the remote address, which would otherwise be shown as in the
    // "https" row.
    QTest::newRow("uploaded here") << "https://img.test/me.png" << true << "data:image/png;base64,UE5H";
  }
  void whichAvatarsShow() {
    QFETCH(QString, image);
    QFETCH(bool, picked);
    QFETCH(QString, shown);
    Rig rig;
    if (picked) rig.picked->keepUploaded("https://img.test/me.png", "PNG", "image/png");
    rig.repo->profileAnswer = Ok{asha("asha", image)};
    auto page = rig.page();
    QCOMPARE(page->profile()["avatar"].toString(), shown);
  }

  // Three attempts on one page: a dismissed sheet, an upload that is held and then succeeds, and
  // one that fails. The counts of sheets and snacks add up across them.
  void avatarChange() {
    Rig rig;
    rig.repo->profileAnswer = Ok{asha()};
    auto page = rig.page();

    test::settle(page->changePhoto());  // dismissed
    QCOMPARE(rig.uploader->calls, 0);
    QCOMPARE(rig.pages.sheets.size(), 1);

    rig.pages.choose = PicturePickerSheet::Library;
    rig.uploader->url = "https://img.test/new.png";
    rig.repo->profileAnswer = Ok{asha("asha", "https://img.test/new.png")};  // as the server keeps it
    // Holding the upload keeps changePhoto() unfinished, so the task is stored and settled only
    // after release(); settling it here would wait for an upload that cannot end.
    rig.uploader->held = true;
    auto running = page->changePhoto();
    test::drainEvents();
    QVERIFY(page->photoBusy());
    page->onPhoto();  // busy: nothing
    test::drainEvents();
    // The dismissed sheet and the one of the running change make two; a third would mean that the
    // press during the upload had started another change.
    QCOMPARE(rig.pages.sheets.size(), 2);
    rig.uploader->release();
    test::settle(std::move(running));
    QVERIFY(!page->photoBusy());
    // The remote form is expected, not a data address, because no bytes were stored in picked for
    // this picture.
    QCOMPARE(page->profile()["avatar"].toString(), RemotePictures::url(QUrl("https://img.test/new.png")).toString());
    QVERIFY(rig.pages.snacks.isEmpty());

    rig.uploader->failure = "Pictures must be smaller than 5 MB.";
    test::settle(page->changePhoto());
    QCOMPARE(rig.pages.snacks, QStringList{"Exception: Pictures must be smaller than 5 MB."});
    // The busy mark has to be lifted after a failure as well, or each later press would be ignored
    // like the one made during the upload.
    QVERIFY(!page->photoBusy());
  }

  void signOutAlwaysLeavesForLogin_data() {
    QTest::addColumn<bool>("fails");
    QTest::newRow("fine") << false;
    QTest::newRow("identity refused") << true;
  }
  void signOutAlwaysLeavesForLogin() {
    QFETCH(bool, fails);
    Rig rig;
    if (fails) rig.repo->signOutAnswer = Err{ServerFailure("Could not sign out.")};
    auto page = rig.page();
    test::settle(page->signOut());
    QCOMPARE(rig.pages.gone, QStringList{"/login"});
    // The refusal is still told to the student, but it does not stop the way to /login checked
    // above.
    QCOMPARE(rig.pages.snacks, fails ? QStringList{"Could not sign out."} : QStringList{});
  }

  void onlyTheEditPageReloadsOnReturn() {
    Rig rig;
    auto page = rig.page();
    page->onLanguage();
    page->onNotificationSettings();
    // Drained before counting, so that a reload wrongly started by either page would already be in
    // the list.
    test::drainEvents();
    QCOMPARE(rig.repo->calls, QStringList{"profile"});
    // The second "profile" call is the reload after the edit page has returned, so edit() must be
    // settled before the calls are compared.
    test::settle(page->edit());
    QCOMPARE(rig.repo->calls, (QStringList{"profile", "profile"}));
    QCOMPARE(rig.pages.pushed, (QStringList{"/profile/language", "/profile/notification-settings", "/profile/edit"}));
    page->onProgress();
    QCOMPARE(rig.pages.gone, QStringList{"/for-you"});
  }

  void editFillsOnceAndClosesOnce() {
    auto repo = std::make_shared<FakeProfileRepository>();
    auto clock = std::make_shared<test::FakeClock>();
    repo->profileAnswer = Ok{StudentProfile{"Velmora Student", {}, "Semester 0", "a@b.test", "", "", 0, 0}};
    test::FakePageContext pages;
    auto cubit =
        std::make_shared<EditDetailsCubit>(std::make_shared<GetProfile>(repo), std::make_shared<UpdateProfile>(repo),
                                           std::make_shared<CheckUsername>(repo), clock);
    EditDetailsPage page(pages, cubit);
    test::drainEvents();
    QVERIFY(page.nameEditable());
    QCOMPARE(page.nameField(), QString());
    QCOMPARE(page.emailField(), QString("a@b.test"));
    QCOMPARE(page.semesterText(), AppStrings::select());
    QVERIFY(!page.saveEnabled());  // no username yet
    page.onUsernameChanged("Asha_R");
    QCOMPARE(page.usernameMessage(), AppStrings::checking());
    QVERIFY(!page.saveEnabled());
    // The username check waits on the fake clock, so the message stays at "checking" until the
    // test moves the time; 400 ms is enough for the answer to arrive.
    clock->advance(std::chrono::milliseconds(400));
    QCOMPARE(page.usernameMessage(), AppStrings::available());
    // A free username is all that was missing: the name field is still empty and no semester has
    // been chosen at this point.
    QVERIFY(page.saveEnabled());
    page.onSemesterChosen(4);
    QCOMPARE(page.semesterText(), QString("Semester 4"));
    QCOMPARE(pages.sheetsClosed, 1);
    page.onSave("a@b.test");
    test::drainEvents();
    QCOMPARE(pages.popped.size(), 1);
    QCOMPARE(page.emailField(), QString("a@b.test"));
    cubit->setName("later");  // a further state after saving closes nothing more
    QCOMPARE(pages.popped.size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestProfilePages)

}  // namespace tst_profile_pages

#include "tst_profile_pages.moc"
