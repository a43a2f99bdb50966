// The profile data layer against a fake server: how each answer reads, the bodies of the
// changes on the wire (the partial PATCH, the DELETE bodies, the one-entry PUT), leaving the
// account, and picture upload.
#include "app/core/error/exceptions.h"
#include "app/core/media/image_uploader.h"
#include "app/core/media/picture_scaling.h"
#include "app/features/profile/data/profile_repository_impl.h"
#include "app/features/profile/data/remote_profile_data_source.h"
#include "app/features/profile/domain/profile_use_cases.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QImage>
#include <QtTest>

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;

namespace tst_profile_data {

namespace {

// JSON written with single quotes (moc misreads raw strings).
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

// Records the identity steps; a step named in `failing` throws.
class RecordingSession : public AccountSession {
 public:
  // Names of the steps tried, in order, including those that then failed.
  QStringList steps;
  QStringList failing;
  QCoro::Task<void> googleSignOut() override { return step(QStringLiteral("google")); }
  QCoro::Task<void> identitySignOut() override { return step(QStringLiteral("identity")); }
  QCoro::Task<void> deleteCurrentUser() override { return step(QStringLiteral("delete user")); }

 private:
  // The name is taken by value so that it lives in the coroutine's own frame; a reference to the
  // caller's temporary string could dangle once the task is suspended.
  QCoro::Task<void> step(QString name) {
    // Noted before the possible throw; otherwise a failing step would look as if it had never been
    // tried, and the expected lists below would come up short.
    steps << name;
    if (failing.contains(name)) throw Exception(name + QStringLiteral(" failed"));
    // This is what makes the function a coroutine, so the exception above is stored in the task
    // and reaches whoever awaits it.
    co_return;
  }
};

// Members are built in the order they are declared: the source needs the session, and the
// repository needs the source. Moving one up would hand an empty pointer to the next.
struct ProfileRig : test::DataRig {
  std::shared_ptr<RecordingSession> session = std::make_shared<RecordingSession>();
  std::shared_ptr<RemoteProfileDataSource> source = std::make_shared<RemoteProfileDataSource>(api, session);
  std::shared_ptr<ProfileRepositoryImpl> repository = std::make_shared<ProfileRepositoryImpl>(source);

  ProfileRig() { signIn(); }

  // Turns a task into a plain result. One that has not finished becomes an ordinary failure
  // reading "still running", so the test fails with a message instead of reading a value that is
  // not there.
  template <class T>
  Result<T> run(QCoro::Task<Result<T>> task) {
    auto s = test::settle(std::move(task));
    if (!s.done) return Err{ServerFailure("still running")};
    return *s.value;
  }
};

// The fraction in the balance is there to show rounding. Username and image are left out, and the
// text ends in the closing brace, because profileReads inserts them just before it.
const char* const kProfile =
    "{'name': 'Asha Rao', 'email': 'asha@velmora.test', 'joined_at': '2025-08-04T09:30:00Z', 'semester': 3, "
    "'mudras': 12.6}";

// A stand-in picker that hands over a fixed picture and says which bound it was asked for.
class FixedPicker : public PicturePicker {
 public:
  // Left empty, it stands for a pick the student cancelled.
  std::optional<PickedPicture> picture;
  // The longest side the uploader asked for; 0 until pick has been called.
  int askedSide = 0;
  bool hasCamera() const override { return false; }
  QCoro::Task<std::optional<PickedPicture>> pick(PictureSource, int maxSide, int) override {
    askedSide = maxSide;
    std::optional<PickedPicture> copy = picture;  // a member handed to co_return would be moved out
    co_return copy;
  }
};

}  // namespace

class TestProfileData : public QObject {
  Q_OBJECT

 private slots:
  void profileReads_data() {
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("image");
    // A missing member and an explicit null must both read as an empty string.
    QTest::newRow("absent") << QByteArray() << ""
                            << "";
    QTest::newRow("null") << QByteArray(", 'username': null, 'image': null") << ""
                          << "";
    QTest::newRow("given") << QByteArray(", 'username': 'asha', 'image': 'https://img.test/a.png'") << "asha"
                           << "https://img.test/a.png";
  }
  void profileReads() {
    QFETCH(QByteArray, extra);
    QFETCH(QString, username);
    QFETCH(QString, image);
    ProfileRig rig;
    QByteArray text(kProfile);
    // Puts the extra members before the final brace: "12.6}" becomes "12.6, 'username': 'asha',
    // ...}". With nothing extra the text stays as it was.
    text.insert(text.size() - 1, extra);
    rig.server.on("GET", "/me", Response::json(jsonOf(text.constData())));
    const auto result = rig.run(rig.repository->getProfile());
    // The failure is looked at only when there is one, since a successful result has none to give.
    QVERIFY2(result.isOk(), qPrintable(result.isErr() ? result.failure().message() : QString()));
    const StudentProfile& p = result.value();
    QCOMPARE(p.name, QString("Asha Rao"));
    // The server sends just the number 3; the label is made from it.
    QCOMPARE(p.semesterLabel, QString("Semester 3"));
    QCOMPARE(p.semester, qint64(3));
    // 12.6 rounds to 13; cutting off the fraction would give 12.
    QCOMPARE(p.mudras, qint64(13));
    // The server's time is UTC and the profile keeps local time. Converting the expected value the
    // same way lets the test pass in whatever zone the machine is set to.
    QCOMPARE(p.joinedAt, QDateTime(QDate(2025, 8, 4), QTime(9, 30), Qt::UTC).toLocalTime());
    QCOMPARE(p.username, username);
    QCOMPARE(p.image, image);
  }

  // Each row spoils one thing: a required member missing, a date that does not parse, or valid
  // JSON that is not an object.
  void aBadProfileFailsTheRead_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("no name") << QByteArray("{'email': 'a@b', 'joined_at': '2025-08-04', 'semester': 1, 'mudras': 0}");
    QTest::newRow("no email") << QByteArray("{'name': 'A', 'joined_at': '2025-08-04', 'semester': 1, 'mudras': 0}");
    QTest::newRow("not a date") << QByteArray(
        "{'name': 'A', 'email': 'a@b', 'joined_at': 'soon', 'semester': 1, 'mudras': 0}");
    QTest::newRow("a list") << QByteArray("[]");
  }
  void aBadProfileFailsTheRead() {
    QFETCH(QByteArray, answer);
    ProfileRig rig;
    rig.server.on("GET", "/me", Response::json(jsonOf(answer.constData())));
    GetProfile getProfile(rig.repository);
    const auto result = rig.run(getProfile.call());
    // The bad answer has to arrive as a failure with a message to show, neither as a half-filled
    // profile nor as an exception the caller must catch.
    QVERIFY(result.isErr());
    QVERIFY(!result.failure().message().isEmpty());
  }

  void listsRead() {
    ProfileRig rig;
    // The second entry is loosely typed on purpose: the number 7 becomes the id "7", the text
    // 'true' does not count as the boolean true, and a missing 'locked' means not locked.
    rig.server.on("GET", "/me/notification-settings",
                  Response::json(jsonOf("{'settings': [{'id': 'a', 'title': 'A', 'description': 'D', 'enabled': "
                                        "true, 'locked': true}, {'id': 7, 'title': 'B', 'description': 'E', "
                                        "'enabled': 'true'}]}")));
    rig.server.on("GET", "/me/data",
                  Response::json(jsonOf("{'categories': [{'id': 3, 'title': 'Notes', 'description': 'd', "
                                        "'count': 0}]}")));
    // Only the exact type 'credit' counts as a credit, so 'Credit' with a capital reads as a
    // debit. The amount 20.5 rounds up to 21.
    rig.server.on("GET", "/me/mudra-history",
                  Response::json(jsonOf("{'entries': [{'id': 'm1', 'type': 'credit', 'amount': 20.5, 'title': "
                                        "'Quiz', 'at': '2026-03-01T10:00:00Z'}, {'id': 'm2', 'type': 'Credit', "
                                        "'amount': 5, 'title': 'Coupon', 'at': '2026-03-02T10:00:00Z'}]}")));
    // The number 1 is not the boolean true, so the name counts as not available; a null reason
    // reads as an empty text.
    rig.server.on("GET", "/me/username-available", Response::json(jsonOf("{'available': 1, 'reason': null}")));

    const auto settings = rig.run(rig.repository->getNotificationSettings());
    QVERIFY(settings.isOk());
    QCOMPARE(settings.value(),
             (QList<NotificationSetting>{{"a", "A", "D", true, true}, {"7", "B", "E", false, false}}));

    const auto data = rig.run(rig.repository->getMyData());
    QVERIFY(data.isOk());
    QCOMPARE(data.value(), (MyData{{{"3", "Notes", "d", 0}}, "null"}));

    const auto entries = rig.run(rig.repository->getMudraHistory());
    QVERIFY(entries.isOk());
    QCOMPARE(entries.value().size(), 2);
    QVERIFY(entries.value()[0].credit);
    QVERIFY(!entries.value()[1].credit);
    QCOMPARE(entries.value()[0].amount, qint64(21));
    QCOMPARE(entries.value()[0].at, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC).toLocalTime());

    // The space and the ampersand test the escaping. Sent raw, "a b&c" would be split at the "&"
    // and the server would see only "a b" as the name.
    const auto check = rig.run(rig.repository->checkUsername(QStringLiteral("a b&c")));
    QVERIFY(check.isOk());
    QCOMPARE(check.value(), (UsernameCheck{false, ""}));
    QCOMPARE(rig.server.lastRequest().queryItems().queryItemValue("name", QUrl::FullyDecoded), QString("a b&c"));
  }

  // The change carries only the members given, in a fixed order; none still sends {}.
  void theProfileChangeIsPartial_data() {
    QTest::addColumn<ProfileChange>("change");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("nothing") << ProfileChange{} << QByteArray("{}");
    QTest::newRow("username") << ProfileChange{.username = QString("asha_r")} << QByteArray(R"({"username":"asha_r"})");
    // The struct takes the e-mail first and the name second, while the body puts the name first.
    // The empty e-mail is still written, because it was given.
    QTest::newRow("all, in order") << ProfileChange{QString(""), QString("Asha"), 4, QString("a")}
                                   << QByteArray(R"({"name":"Asha","email":"","semester":4,"username":"a"})");
  }
  void theProfileChangeIsPartial() {
    QFETCH(ProfileChange, change);
    QFETCH(QByteArray, body);
    ProfileRig rig;
    rig.server.on("PATCH", "/me", Response::json(jsonOf(kProfile)));
    const auto result = rig.run(rig.repository->updateProfile(change));
    QVERIFY(result.isOk());
    const auto request = rig.server.lastRequest();
    QCOMPARE(request.method, QByteArray("PATCH"));
    // Compared byte for byte, so the order of the members and the lack of spaces count as well.
    QCOMPARE(request.body, body);
    // Only the beginning is compared, which leaves room for a charset after the media type.
    QVERIFY(request.header("content-type").startsWith("application/json"));
  }

  void deletesAndSavesCarryTheirBodies() {
    ProfileRig rig;
    rig.server.on("DELETE", "/me/data", Response::empty());
    rig.server.on("PUT", "/me/notification-settings", Response::json(jsonOf("{'settings': []}")));
    QVERIFY(rig.run(rig.repository->deleteData({"notes", "quiz"})).isOk());
    QCOMPARE(rig.server.lastRequest().method, QByteArray("DELETE"));
    // This DELETE must carry a body: the chosen categories appear nowhere else in the request.
    QCOMPARE(rig.server.lastRequest().body, QByteArray(R"({"categories":["notes","quiz"]})"));
    // Only the setting that changed goes out, as an id with its new value, not the whole list.
    QVERIFY(rig.run(rig.repository->saveNotificationSettings({{"offers", false}})).isOk());
    QCOMPARE(rig.server.lastRequest().body, QByteArray(R"({"settings":{"offers":false}})"));
  }

  // The server's refusal ends the deletion before anything local happens; once the server has
  // deleted the account, every local step runs whatever fails, and only the identity sign-out's
  // failure is told (the deletion itself stands).
  void accountDeletion_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("signOutFailure");
    // Also the order in which the steps must run, since the recorded list is compared as a whole.
    const QStringList all{"delete user", "google", "identity"};
    // A refusal leaves the list of steps empty: the student is still signed in and the account
    // still exists.
    QTest::newRow("server refuses") << 403 << QStringList{} << "Not now." << QStringList{} << "";
    QTest::newRow("all well") << 200 << QStringList{} << "" << all << "";
    QTest::newRow("user deletion fails") << 200 << QStringList{"delete user"} << "" << all << "";
    QTest::newRow("google fails") << 200 << QStringList{"google"} << "" << all << "";
    QTest::newRow("identity sign-out fails")
        << 200 << QStringList{"identity"} << "" << all << "Exception: identity failed";
    // Three failures, yet only the text from the identity step is reported; those of the other two
    // are swallowed.
    QTest::newRow("everything fails") << 200 << all << "" << all << "Exception: identity failed";
  }
  void accountDeletion() {
    QFETCH(int, status);
    QFETCH(QStringList, failing);
    QFETCH(QString, failure);
    QFETCH(QStringList, steps);
    QFETCH(QString, signOutFailure);
    ProfileRig rig;
    rig.server.on("DELETE", "/me",
                  status == 200 ? Response::empty() : Response::error(status, "forbidden", "Not now."));
    rig.session->failing = failing;
    DeleteAccount deleteAccount(rig.repository);
    const auto result = rig.run(deleteAccount.call());
    // Exactly one request, so neither a refusal nor a failing local step leads to a second
    // attempt.
    QCOMPARE(rig.server.requests().size(), 1);
    QCOMPARE(rig.server.lastRequest().method, QByteArray("DELETE"));
    QCOMPARE(rig.server.lastRequest().path, QString("/me"));
    QCOMPARE(rig.server.lastRequest().body, QByteArray(R"({"confirm":"DELETE"})"));
    QCOMPARE(rig.session->steps, steps);
    // Only the refused row names a failure. It stops here because a failed result has no value for
    // the last check to read.
    if (!failure.isEmpty()) {
      QVERIFY(result.isErr());
      QCOMPARE(result.failure().message(), failure);
      return;
    }
    QVERIFY(result.isOk());
    // An account that was deleted counts as a success even if signing out failed afterwards; that
    // failure travels inside the value.
    QCOMPARE(result.value().signOutFailure.value_or(QString()), signOutFailure);
  }

  // Every local step runs whatever fails; only the identity sign-out's failure is reported.
  void signOutTriesEveryStep_data() {
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<bool>("ok");
    QTest::newRow("all well") << QStringList{} << true;
    // A failing Google step neither stops the identity step nor turns the result into a failure.
    QTest::newRow("google fails") << QStringList{"google"} << true;
    QTest::newRow("identity fails") << QStringList{"identity"} << false;
  }
  void signOutTriesEveryStep() {
    QFETCH(QStringList, failing);
    QFETCH(bool, ok);
    ProfileRig rig;
    rig.session->failing = failing;
    SignOut signOut(rig.repository);
    const auto result = rig.run(signOut.call());
    QCOMPARE(result.isOk(), ok);
    // Deleting the user is not part of signing out, so that step must not show up here.
    QCOMPARE(rig.session->steps, (QStringList{"google", "identity"}));
    // Signing out is purely local; the server is not told.
    QVERIFY(rig.server.requests().isEmpty());
  }

  // The ending is matched without regard to case and only the last part of the path matters.
  // Whatever is not recognised, including .heic or no ending at all, falls back to JPEG.
  void contentTypeFollowsTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("png") << "a/b/Photo.PNG"
                         << "image/png";
    QTest::newRow("webp") << "x.WebP"
                          << "image/webp";
    QTest::newRow("jpg") << "x.jpg"
                         << "image/jpeg";
    QTest::newRow("heic") << "x.heic"
                          << "image/jpeg";
    QTest::newRow("none") << "picture"
                          << "image/jpeg";
  }
  void contentTypeFollowsTheName() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(ImageUploader::contentTypeFor(name), type);
  }

  // The picture is shrunk to the purpose's bound and sent with the type of what was encoded.
  void uploadSendsTheEncodedBytes_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("side");
    // The bound applies to the longer side: 3000 by 2000 shrinks to a width of 800 for an avatar
    // and 1600 for the chat.
    QTest::newRow("opaque avatar") << false << int(UploadPurpose::avatar) << "image/jpeg" << 800;
    QTest::newRow("transparent chat") << true << int(UploadPurpose::chat) << "image/png" << 1600;
  }
  void uploadSendsTheEncodedBytes() {
    QFETCH(bool, transparent);
    QFETCH(int, purpose);
    QFETCH(QString, type);
    QFETCH(int, side);
    ProfileRig rig;
    // The format decides whether the picture has an alpha channel, and with it whether it is
    // encoded as PNG or JPEG.
    QImage image(3000, 2000, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(transparent ? QColor(10, 20, 30, 100) : QColor(10, 20, 30));
    auto picker = std::make_shared<FixedPicker>();
    // The name has no ending, from which the type would come out as JPEG. The transparent row
    // expects PNG, so the type has to come from the encoding and not from the name.
    picker->picture = encodePicture(image, ImageUploader::maxSideOf(UploadPurpose(purpose)), 85, "picked");
    const QString path = ImageUploader::pathOf(UploadPurpose(purpose));
    // Answers only on the path of this purpose. The address comes as a number, to show that it is
    // read as the text "42".
    rig.server.on("POST", path, Response::json(jsonOf("{'url': 42}")));
    auto picked = std::make_shared<PickedPictures>();
    RemoteImageUploader uploader(rig.api, picker, picked);
    auto s = test::settle(uploader.pickAndUpload(UploadPurpose(purpose), PictureSource::library));
    QVERIFY(s.done && !s.error);
    QCOMPARE(s.value->value_or("none"), QString("42"));
    // What went up is kept, so the app shows it without fetching it back.
    QCOMPARE(picked->memoryAddressOf("42"),
             "data:" + type + ";base64," + QString::fromLatin1(picker->picture->bytes.toBase64()));
    // The uploader has to pass the purpose's bound to the picker, so the shrinking happens before
    // the bytes reach it.
    QCOMPARE(picker->askedSide, side);
    const auto request = rig.server.lastRequest();
    QCOMPARE(QString::fromLatin1(request.header("content-type")), type);
    // The body is the picture itself, not a multipart form, so it decodes directly.
    const QImage sent = QImage::fromData(request.body);
    QCOMPARE(sent.width(), side);
    // Transparency must survive the trip; a JPEG would have lost it.
    QCOMPARE(sent.hasAlphaChannel(), transparent);
  }

  void aCancelledPickSendsNothing() {
    ProfileRig rig;
    // The picker has no picture set, which is how it reports a cancelled pick.
    RemoteImageUploader uploader(rig.api, std::make_shared<FixedPicker>());
    auto s = test::settle(uploader.pickAndUpload(UploadPurpose::avatar, PictureSource::library));
    QVERIFY(s.done && !s.error);
    // Cancelling is no error: the task ends normally with an empty address.
    QVERIFY(!s.value->has_value());
    QVERIFY(rig.server.requests().isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestProfileData)

}  // namespace tst_profile_data

#include "tst_profile_data.moc"
