// The theme mode: stored choice, following the desktop through the portal, and failures.
#include "app/core/theme/app_colors.h"
#include "app/core/theme/portal_appearance.h"
#include "app/core/theme/theme_controller.h"
#include "platform/services/preferences.h"
#include "tests/fakes/test_support.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// Stands in for the session bus: a programmable colour-scheme value, or no portal at all.
class FakePortalBus : public PortalBus {
 public:
  // Set before start() runs. While it is empty, read() answers nullopt even for the right key,
  // which is how a desktop without the portal is played.
  std::optional<QVariant> scheme;
  int reads = 0;

  // Any other group or key gets nullopt, so code that asks for the wrong setting behaves as if
  // there were no portal and fails the rows that expect dark.
  QCoro::Task<std::optional<QVariant>> read(QString group, QString key) override {
    ++reads;
    if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
      co_return std::nullopt;
    std::optional<QVariant> copy = scheme;  // a member handed to co_return would be moved out
    co_return copy;
  }
  // Only emits the signal; scheme keeps its old value. A later read() would still return the
  // starting colour, so a test that sees the new one knows it came through the signal.
  void change(const QString& group, const QString& key, uint value) { emit settingChanged(group, key, value); }
};

// A preference store whose writes fail, as a read-only configuration folder would.
class ReadOnlyPreferences : public platform::Preferences {
 public:
  using platform::Preferences::Preferences;
  bool setString(const QString&, const QString&) override { return false; }
};

// Compares addresses, not colours: it holds only while palette() returns a reference to the very
// object that AppPalette::dark() returns.
bool paletteIsDark() { return &AppColors::palette() == &AppPalette::dark(); }

}  // namespace

// Mode and palette are reached through static calls and outlive each test, so every test runs
// load() with its own store and appearance before it checks anything. Otherwise it would see the
// mode the previous test left behind.
class TestThemeController : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  int files_ = 0;

  // The counter gives prefs1.ini, prefs2.ini and so on, so a theme_mode stored by one test or data
  // row is never read by the next.
  QString freshFile() { return dir_.filePath(QStringLiteral("prefs%1.ini").arg(++files_)); }

  // A desktop appearance read through the fake bus; the bus is owned by the appearance.
  std::unique_ptr<PortalAppearance> desktop(std::optional<uint> scheme, FakePortalBus** bus = nullptr) {
    // The raw pointer handed out through bus is valid only as long as the returned appearance
    // lives. The scheme has to be in place before start() is awaited, so that load() gets an
    // appearance that has already started.
    auto* fake = new FakePortalBus;
    if (scheme) fake->scheme = QVariant(*scheme);
    if (bus) *bus = fake;
    auto appearance = std::make_unique<PortalAppearance>(fake);
    QCoro::waitFor(appearance->start());
    return appearance;
  }

 private slots:
  void initTestCase() { test::isolateUserFolders(); }

  // The desktop column is a uint, so its values need the u suffix: QtTest stops the run when a
  // value's type differs from its column's.
  void loadAppliesStoredMode_data() {
    QTest::addColumn<QString>("stored");  // empty: nothing stored
    QTest::addColumn<uint>("desktop");    // portal colour scheme: 1 dark, 2 light, 0 none
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("dark");
    QTest::newRow("nothing stored, desktop dark") << QString() << 1u << "system" << true;
    QTest::newRow("nothing stored, desktop light") << QString() << 2u << "system" << false;
    QTest::newRow("system, no preference") << "system" << 0u << "system" << false;
    QTest::newRow("light on a dark desktop") << "light" << 1u << "light" << false;
    QTest::newRow("dark on a light desktop") << "dark" << 2u << "dark" << true;
    // The mode comes back exactly as stored, but the palette is light even though the desktop is
    // dark: unknown text does not fall back to following the desktop.
    QTest::newRow("unknown text kept, shown light") << "sepia" << 1u << "sepia" << false;
  }

  void loadAppliesStoredMode() {
    QFETCH(QString, stored);
    QFETCH(uint, desktop);
    QFETCH(QString, mode);
    QFETCH(bool, dark);
    platform::Preferences prefs(freshFile());
    // An empty value is not written at all, so the key stays absent and the row tests a missing
    // entry rather than an empty one.
    if (!stored.isEmpty()) prefs.setString(QStringLiteral("theme_mode"), stored);
    // The fetched local named desktop hides the member function, hence this->.
    auto appearance = this->desktop(desktop);
    QCoro::waitFor(ThemeController::load(&prefs, appearance.get()));
    QCOMPARE(ThemeController::mode(), mode);
    QCOMPARE(ThemeController::dark(), dark);
    QCOMPARE(paletteIsDark(), dark);
  }

  // Covers a null store together with a portal that has no answer: load() must accept both and
  // still settle on a mode.
  void withoutPortalOrStoreTheThemeIsSystemAndLight() {
    auto appearance = desktop(std::nullopt);
    QCoro::waitFor(ThemeController::load(nullptr, appearance.get()));
    QCOMPARE(ThemeController::mode(), QStringLiteral("system"));
    QVERIFY(!paletteIsDark());
  }

  void systemModeFollowsDesktopChanges() {
    platform::Preferences prefs(freshFile());
    FakePortalBus* bus = nullptr;
    auto appearance = desktop(2u, &bus);
    QCoro::waitFor(ThemeController::load(&prefs, appearance.get()));
    // Created after load(), so a change of darkness made by loading is not counted below.
    QSignalSpy darkSpy(ThemeController::instance(), &ThemeController::darkChanged);

    bus->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    QVERIFY(paletteIsDark());
    // Other settings of the portal are not the appearance.
    bus->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 2);
    QVERIFY(paletteIsDark());
    bus->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    QVERIFY(!paletteIsDark());
    // Light to dark and back makes two. The accent-color message carried 2, the value for light,
    // so it would have flipped the palette early if its key had been ignored.
    QCOMPARE(darkSpy.count(), 2);

    // A fixed mode ignores the desktop.
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
    bus->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    QVERIFY(!paletteIsDark());
    // The desktop turned dark while the mode was fixed to light. Returning to system must pick
    // that up at once, without another signal, and the fake's scheme still says 2.
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("system")));
    QVERIFY(paletteIsDark());
  }

  void setModeAppliesAndStores() {
    const QString file = freshFile();
    platform::Preferences prefs(file);
    auto appearance = desktop(2u);
    QCoro::waitFor(ThemeController::load(&prefs, appearance.get()));
    QSignalSpy modeSpy(ThemeController::instance(), &ThemeController::modeChanged);

    QCoro::waitFor(ThemeController::setMode(QStringLiteral("dark")));
    QVERIFY(paletteIsDark());
    QCOMPARE(modeSpy.count(), 1);
    // A second store opened on the same file must see the value, so the check does not lean on
    // anything held in prefs itself.
    QCOMPARE(platform::Preferences(file).getString(QStringLiteral("theme_mode")), QStringLiteral("dark"));

    // Starts from dark, so the light palette below proves that an unknown mode is applied and not
    // merely ignored.
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("whatever")));
    QVERIFY(!paletteIsDark());
    QCOMPARE(platform::Preferences(file).getString(QStringLiteral("theme_mode")), QStringLiteral("whatever"));

    // The next start reads the last choice.
    QCoro::waitFor(ThemeController::load(&prefs, appearance.get()));
    QCOMPARE(ThemeController::mode(), QStringLiteral("whatever"));
  }

  // Reads still work here and only setString() reports failure, so setMode() must change the mode
  // and palette whatever the write returns.
  void failedWriteKeepsModeForThisRun() {
    ReadOnlyPreferences prefs(freshFile());
    auto appearance = desktop(2u);
    QCoro::waitFor(ThemeController::load(&prefs, appearance.get()));
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("dark")));
    QCOMPARE(ThemeController::mode(), QStringLiteral("dark"));
    QVERIFY(paletteIsDark());
  }
};

QTEST_GUILESS_MAIN(TestThemeController)
#include "tst_theme_controller.moc"
