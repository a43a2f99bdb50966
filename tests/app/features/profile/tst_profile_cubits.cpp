// The profile's state holders with a fake repository and a fake clock: the profile and its new
// picture, sign-out, the language switch, the notification switches (also overlapping), and the
// edit form's username check (debounce, stale verdicts) and minimal change.
#include "app/core/strings/app_strings.h"
#include "app/features/profile/presentation/cubit/edit_details_cubit.h"
#include "app/features/profile/presentation/cubit/language_cubit.h"
#include "app/features/profile/presentation/cubit/notification_settings_cubit.h"
#include "app/features/profile/presentation/cubit/profile_cubit.h"
#include "platform/services/preferences.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_profile_repository.h"
#include "tests/fakes/settle.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;
using test::FakeProfileRepository;

namespace tst_profile_cubits {

namespace {

// Called with the same name twice, this gives equal profiles, which lets a test tell a reload that
// changed nothing from one that did. The label stays "Semester 3" whatever number is passed, so
// only the last field follows the semester argument.
StudentProfile profileNamed(const QString& name, const QString& username = "asha", qint64 semester = 3) {
  return {name,    QDateTime(QDate(2025, 8, 4), QTime(9, 30)), "Semester 3", "asha@velmora.test", username, "", 240,
          semester};
}

// Cubits made by one rig share its repository and clock, so a test sets the answers on the
// repository, drives the cubit and then reads the recorded calls. The cache callback captures the
// rig itself, so the rig has to outlive the cubit; declaring it first in each test gives that
// order.
struct Rig {
  std::shared_ptr<FakeProfileRepository> repo = std::make_shared<FakeProfileRepository>();
  std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
  int cacheCleared = 0;

  std::shared_ptr<ProfileCubit> profile() {
    return std::make_shared<ProfileCubit>(std::make_shared<GetProfile>(repo), std::make_shared<SignOut>(repo),
                                          [this] { ++cacheCleared; });
  }
  std::shared_ptr<NotificationSettingsCubit> settings() {
    return std::make_shared<NotificationSettingsCubit>(std::make_shared<GetNotificationSettings>(repo),
                                                       std::make_shared<SaveNotificationSettings>(repo));
  }
  std::shared_ptr<EditDetailsCubit> edit() {
    return std::make_shared<EditDetailsCubit>(std::make_shared<GetProfile>(repo), std::make_shared<UpdateProfile>(repo),
                                              std::make_shared<CheckUsername>(repo), clock);
  }
  // Counts only entries such as "check asha_r"; the "profile" entry left by a load does not match
  // the pattern.
  int checks() const { return int(repo->calls.filter(QRegularExpression("^check ")).size()); }
};

// One setting starts on and the other off, so a pair of toggles covers both directions.
const QList<NotificationSetting> kSettings{{"a", "A", "", true, false}, {"b", "B", "", false, false}};

// Works on its own copy, so kSettings stays as it is; an id that is not in the list gives back an
// equal list.
QList<NotificationSetting> flipped(QList<NotificationSetting> list, const QString& id) {
  for (auto& s : list)
    if (s.id == id) s.enabled = !s.enabled;
  return list;
}

}  // namespace

class TestProfileCubits : public QObject {
  Q_OBJECT

 private slots:
  // The chosen language is shared by the whole process. Qt Test calls this after every test and
  // data row, so a row that switched to Telugu cannot leak into the next one.
  void cleanup() { AppStrings::use(QStringLiteral("en")); }

  void setPhotoShowsThePictureThenReloads() {
    Rig rig;
    auto cubit = rig.profile();
    rig.repo->profileAnswer = Ok{profileNamed("Asha")};
    test::settle(cubit->load());
    StudentProfile server = profileNamed("Asha");
    server.image = "https://img.test/new.png";
    rig.repo->profileAnswer = Ok{server};
    // From here the repository keeps its answers back, so the reload stays pending and the state
    // seen below can only come from setPhoto itself.
    rig.repo->held = true;
    int changes = 0;
    // Connected after the first load has settled, so the changes made by that load are not in the
    // count.
    connect(cubit.get(), &CubitBase::stateChanged, [&] { ++changes; });
    auto running = cubit->setPhoto("https://img.test/new.png");
    QCOMPARE(changes, 1);
    QCOMPARE(cubit->state().data()->image, QString("https://img.test/new.png"));
    // The number picks a held call, counted from 1. The first load ran before holding began, so 1
    // is the reload.
    rig.repo->release(1);
    test::settle(std::move(running));
    QCOMPARE(rig.repo->calls, (QStringList{"profile", "profile"}));
    QCOMPARE(changes, 1);  // the reload brought the same profile
  }

  void setPhotoAfterAFailedLoadOnlyReloads() {
    Rig rig;
    auto cubit = rig.profile();
    // With no profile loaded there is nothing to put the picture into, so the failure has to stay
    // in place until the reload answers.
    rig.repo->profileAnswer = Err{ServerFailure("Down.")};
    test::settle(cubit->load());
    rig.repo->held = true;
    auto running = cubit->setPhoto("https://img.test/new.png");
    QCOMPARE(cubit->state(), ProfileState(ViewFailure{"Down."}));
    rig.repo->release(1);
    test::settle(std::move(running));
    QCOMPARE(rig.repo->calls.size(), 2);
  }

  void signOutClearsTheCacheAndReportsARealFailure() {
    Rig rig;
    auto cubit = rig.profile();
    // Two layers: the settled task holds a value, and that value is an optional message. An empty
    // optional means the sign-out went through.
    auto fine = test::settle(cubit->signOut());
    QVERIFY(!fine.value->has_value());
    rig.repo->signOutAnswer = Err{ServerFailure("Could not sign out.")};
    auto failed = test::settle(cubit->signOut());
    QCOMPARE(failed.value->value_or(""), QString("Could not sign out."));
    // Two sign-outs and two clearings: the cache is dropped on the refused attempt as well, not
    // only after a success.
    QCOMPARE(rig.cacheCleared, 2);
  }

  void languageSwitchesAtOnceAndStores_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("telugu") << "te"
                            << "te";
    // An unknown code is shown in English but kept as chosen: the strings report "en" while the
    // cubit's state and the store both hold "fr".
    QTest::newRow("unknown") << "fr"
                             << "en";
  }
  void languageSwitchesAtOnceAndStores() {
    QFETCH(QString, code);
    QFETCH(QString, shown);
    // A fresh directory means no stored choice, so the load below has to come up with "en" by
    // itself.
    QTemporaryDir dir;
    platform::Preferences prefs(dir.filePath("p.ini"));
    int rebuilt = 0;
    LanguageCubit cubit(LanguageStore(&prefs), [&] { ++rebuilt; });
    QVERIFY(!cubit.state().has_value());
    test::settle(cubit.load());
    QCOMPARE(cubit.state(), std::optional<QString>("en"));
    // The task is deliberately not settled yet: the strings and the state must have switched
    // before the choice has been waited for.
    auto choosing = cubit.choose(code);
    QCOMPARE(AppStrings::code(), shown);
    QCOMPARE(cubit.state(), std::optional<QString>(code));
    test::settle(std::move(choosing));
    // One rebuild for the load and the choice together, so loading the stored language does not
    // ask for one.
    QCOMPARE(rebuilt, 1);
    // Reads through a second store on the same preferences, so the answer comes from what was
    // written and not from the cubit's memory.
    auto stored = test::settle(LanguageStore(&prefs).get());
    QCOMPARE(*stored.value, code);
  }

  void toggleSendsOneChangeAndTakesTheServersList() {
    Rig rig;
    auto cubit = rig.settings();
    test::settle(cubit->toggle("a"));  // no list yet: nothing
    QVERIFY(rig.repo->saved.isEmpty());
    rig.repo->settingsAnswer = Ok{kSettings};
    test::settle(cubit->load());
    QList<NotificationSetting> server = flipped(kSettings, "a");
    // The changed title makes the server's list differ from a purely local flip. Without it the
    // last comparison would pass even if the answer were ignored.
    server[1].title = "B from the server";
    rig.repo->saveQueue << Result<QList<NotificationSetting>>(Ok{server});
    test::settle(cubit->toggle("a"));
    // Setting "a" started on, so the one change sent is its new value, false; "b" is not
    // mentioned.
    QCOMPARE(rig.repo->saved, (QList<SettingChanges>{{{"a", false}}}));
    QCOMPARE(*cubit->state().data(), server);
  }

  // Two toggles in flight; the first is refused after the second was accepted: only the first
  // setting moves back.
  void aRefusedToggleTurnsBackOnlyItsSetting() {
    Rig rig;
    auto cubit = rig.settings();
    rig.repo->settingsAnswer = Ok{kSettings};
    test::settle(cubit->load());
    rig.repo->held = true;
    const QList<NotificationSetting> both = flipped(flipped(kSettings, "a"), "b");
    // Answers are handed out in the order of the calls, not of the releases: the refusal belongs
    // to "a" and the acceptance to "b", although "b" is released first.
    rig.repo->saveQueue << Result<QList<NotificationSetting>>(Err{ServerFailure("No.")})
                        << Result<QList<NotificationSetting>>(Ok{both});
    auto first = cubit->toggle("a");
    auto second = cubit->toggle("b");
    QCOMPARE(*cubit->state().data(), both);
    rig.repo->release(2);
    rig.repo->release(1);
    test::settle(std::move(first));
    test::settle(std::move(second));
    // Start: a on, b off. After both toggles: a off, b on. The refusal turns a on again, leaving
    // both on. Restoring the whole list as it was before the first toggle would wrongly turn b off
    // too.
    QCOMPARE(*cubit->state().data(), flipped(kSettings, "b"));
  }

  void usernameCheckWaitsForAPause() {
    Rig rig;
    auto cubit = rig.edit();
    rig.repo->profileAnswer = Ok{profileNamed("Asha")};
    test::settle(cubit->load());
    // Starts a 400 ms wait, which the next edit at 300 ms has to restart. If the first wait
    // survived, a check would go out 100 ms later and the zero count below would fail.
    cubit->setUsername("  Ash");
    rig.clock->advance(300ms);
    cubit->setUsername(" ASHA_R ");
    QCOMPARE(cubit->state().username, QString("asha_r"));
    // The flag is already up during the wait, before anything has been asked.
    QVERIFY(cubit->state().checking);
    rig.clock->advance(399ms);
    QCOMPARE(rig.checks(), 0);
    // The 400th millisecond after the last edit, 700 ms after the first. The name goes out trimmed
    // and in lower case.
    rig.clock->advance(1ms);
    QCOMPARE(rig.repo->calls.last(), QString("check asha_r"));
    QCOMPARE(rig.checks(), 1);
    // The repository is not holding answers here, so the verdict arrives within the clock step and
    // needs no settling.
    QVERIFY(!cubit->state().checking);
    QVERIFY(cubit->state().usernameOk());
  }

  void ownOrEmptyUsernameAsksNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    // Trimmed and lower-cased, this equals the username in the loaded profile, so it is fine
    // without asking. A blank name is also settled without asking, but is not acceptable.
    QTest::newRow("own") << " Asha " << true;
    QTest::newRow("empty") << "  " << false;
  }
  void ownOrEmptyUsernameAsksNothing() {
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    Rig rig;
    auto cubit = rig.edit();
    rig.repo->profileAnswer = Ok{profileNamed("Asha")};
    test::settle(cubit->load());
    // Leaves a check waiting, so the next edit has to cancel it as well as not start one of its
    // own.
    cubit->setUsername("other");
    cubit->setUsername(typed);
    rig.clock->advance(1s);
    QCOMPARE(rig.checks(), 0);
    QVERIFY(!cubit->state().checking);
    QVERIFY(!cubit->state().check);
    QCOMPARE(cubit->state().usernameOk(), ok);
  }

  // A verdict for a name the student has typed past is dropped; the newer name keeps waiting.
  void aStaleVerdictIsDropped() {
    Rig rig;
    auto cubit = rig.edit();
    rig.repo->profileAnswer = Ok{profileNamed("Asha")};
    test::settle(cubit->load());
    rig.repo->held = true;
    // The first verdict is favourable and the second is not. If the stale one were applied,
    // "second" would look free, which the checks below would catch.
    rig.repo->checkQueue << Result<UsernameCheck>(Ok{UsernameCheck{true, ""}})
                         << Result<UsernameCheck>(Ok{UsernameCheck{false, "That username is taken."}});
    cubit->setUsername("first");
    rig.clock->advance(400ms);
    cubit->setUsername("second");
    // Both checks are now under way: "first" was asked at 400 ms, "second" at 800 ms, and neither
    // has been answered.
    rig.clock->advance(400ms);
    rig.repo->release(1);  // the verdict on "first"
    QCOMPARE(cubit->state().username, QString("second"));
    QVERIFY(cubit->state().checking);
    QVERIFY(!cubit->state().check);
    // The verdict on the current name ends the wait and is kept whole, with its reason.
    rig.repo->release(2);
    QVERIFY(!cubit->state().checking);
    QCOMPARE(cubit->state().check, std::optional<UsernameCheck>(UsernameCheck{false, "That username is taken."}));
    QVERIFY(!cubit->state().usernameOk());
  }

  void closingDropsThePendingCheck() {
    Rig rig;
    auto cubit = rig.edit();
    cubit->setUsername("someone");
    cubit->close();
    // One second is well past the 400 ms wait, so a timer that outlived close would have come due
    // by now.
    rig.clock->advance(1s);
    QCOMPARE(rig.checks(), 0);
  }

  // What the save sends, compared with the loaded profile.
  void saveSendsOnlyWhatChanged_data() {
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<qint64>("profileSemester");
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("email");
    QTest::addColumn<qint64>("semester");  // 0: none picked
    QTest::addColumn<ProfileChange>("change");
    // The spaces around the e-mail are trimmed before comparing, so this counts as unchanged.
    QTest::newRow("nothing changed") << "Asha" << qint64(3) << ""
                                     << " asha@velmora.test " << qint64(0) << ProfileChange{};
    // A typed name is sent only while the profile still carries the default name; the next row
    // types one over "Asha" and nothing is sent.
    QTest::newRow("default name typed") << "Velmora Student" << qint64(3) << "  Asha Rao "
                                        << "asha@velmora.test" << qint64(0)
                                        << ProfileChange{.name = QString("Asha Rao")};
    QTest::newRow("other names never sent") << "Asha" << qint64(3) << "Someone"
                                            << "asha@velmora.test" << qint64(0) << ProfileChange{};
    // An emptied e-mail is a change: it travels as an empty string, which is not the same as a
    // member left out.
    QTest::newRow("emptied e-mail, new semester")
        << "Asha" << qint64(3) << ""
        << "" << qint64(5) << ProfileChange{.email = QString(""), .semester = 5};
    QTest::newRow("semester 0 and none picked") << "Asha" << qint64(0) << ""
                                                << "asha@velmora.test" << qint64(0) << ProfileChange{};
  }
  void saveSendsOnlyWhatChanged() {
    QFETCH(QString, profileName);
    QFETCH(qint64, profileSemester);
    QFETCH(QString, typedName);
    QFETCH(QString, email);
    QFETCH(qint64, semester);
    QFETCH(ProfileChange, change);
    Rig rig;
    auto cubit = rig.edit();
    rig.repo->profileAnswer = Ok{profileNamed(profileName, "asha", profileSemester)};
    test::settle(cubit->load());
    // Semester 0 in the profile means none, so the form starts with an empty choice instead of a 0
    // that would later count as a change.
    QCOMPARE(cubit->state().semester.has_value(), profileSemester != 0);
    if (!typedName.isEmpty()) cubit->setName(typedName);
    if (semester) cubit->setSemester(semester);
    // Named differently from every loaded profile, so the last comparison shows that the form took
    // over the server's answer.
    const StudentProfile saved = profileNamed("Saved");
    rig.repo->updateAnswer = Ok{saved};
    test::settle(cubit->save(email));
    // Exactly one update is expected even when nothing changed; the empty change is sent too.
    QCOMPARE(rig.repo->changes, QList<ProfileChange>{change});
    QVERIFY(cubit->state().saved);
    QCOMPARE(cubit->state().profile, std::optional<StudentProfile>(saved));
  }

  void saveIsIgnoredBeforeTheProfileAndWhileSaving() {
    Rig rig;
    auto cubit = rig.edit();
    // Before a load there is no profile to compare with, so save finishes without reaching the
    // repository.
    test::settle(cubit->save("x"));
    QVERIFY(rig.repo->changes.isEmpty());
    rig.repo->profileAnswer = Ok{profileNamed("Asha")};
    test::settle(cubit->load());
    rig.repo->held = true;
    rig.repo->updateAnswer = Err{ServerFailure("Try later.")};
    auto first = cubit->save("asha@velmora.test");
    QVERIFY(cubit->state().saving);
    // The first save is still held, so this one must end on its own without a second update.
    auto second = cubit->save("asha@velmora.test");
    QCOMPARE(rig.repo->changes.size(), 1);
    rig.repo->release(1);
    test::settle(std::move(first));
    test::settle(std::move(second));
    QVERIFY(!cubit->state().saving);
    QVERIFY(!cubit->state().saved);
    QCOMPARE(cubit->state().error, std::optional<QString>("Try later."));
    // The next edit takes the old error away.
    cubit->setSemester(2);
    QVERIFY(!cubit->state().error);
  }
};

QTEST_GUILESS_MAIN(TestProfileCubits)

}  // namespace tst_profile_cubits

#include "tst_profile_cubits.moc"
