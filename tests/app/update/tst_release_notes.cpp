// Release notes from the version answer, the download page, and the once-per-build what's-new rule.
#include "app/core/error/exceptions.h"
#include "app/core/update/release_notes.h"
#include "app/core/update/update_link.h"
#include "app/core/update/whats_new.h"
#include "app/core/utils/json.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"
#include "tests/fakes/settle.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {
// Covers three pieces around an update: reading release notes from JSON, choosing the download
// address, and deciding whether to show the notes. The last depends on stored state: the build
// last seen is kept in preferences, compared with the running build and updated on each check. A
// fixed package stands in for the running build so that tests can move it forward.
struct FixedPackage : platform::PackageInfo {
  QString build = "37";
  QString buildNumber() const override { return build; }
};
}  // namespace

class TestReleaseNotes : public QObject {
  Q_OBJECT

 private slots:
  void fromJson_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("some");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("bullets");
    // Of five entries one survives: "  two words " is trimmed, while the empty text, the number,
    // the blank text and the null are dropped.
    QTest::newRow("blank and non-text bullets dropped")
        << R"({"version":"1.4.0","title":"Fresh","bullets":["  two words ","",5,"   ",null]})" << true << "1.4.0"
        << "Fresh" << QStringList{"two words"};
    // Notes without a usable bullet count as no notes at all, even when a title is present.
    QTest::newRow("only blank bullets") << R"({"title":"T","bullets":[" ",""]})" << false << ""
                                        << "" << QStringList{};
    QTest::newRow("bullets missing") << R"({"title":"T"})" << false << ""
                                     << "" << QStringList{};
    QTest::newRow("bullets null") << R"({"bullets":null})" << false << ""
                                  << "" << QStringList{};
    // A numeric version is turned into text, and a missing title or a null version becomes empty;
    // neither makes the notes invalid.
    QTest::newRow("number version, no title") << R"({"version":2,"bullets":["a"]})" << true << "2"
                                              << "" << QStringList{"a"};
    QTest::newRow("null version") << R"({"version":null,"bullets":["a"]})" << true << ""
                                  << "" << QStringList{"a"};
    QTest::newRow("not an object") << R"(["a"])" << false << ""
                                   << "" << QStringList{};
    QTest::newRow("null") << "null" << false << ""
                          << "" << QStringList{};
  }
  void fromJson() {
    QFETCH(QString, json);
    QFETCH(bool, some);
    const auto notes = ReleaseNotes::fromJson(Json::parse(json.toStdString()));
    QCOMPARE(notes.has_value(), some);
    // The remaining columns are fillers when no notes are expected, and reading through an empty
    // optional below would be undefined behaviour.
    if (!some) return;
    QFETCH(QString, version);
    QFETCH(QString, title);
    QFETCH(QStringList, bullets);
    QCOMPARE(notes->version, version);
    QCOMPARE(notes->title, title);
    QCOMPARE(notes->bullets, bullets);
  }

  void bulletsThatAreNotAListFailTheRead() {
    // Missing or null bullets mean "no notes", but a value of the wrong type is an error the
    // caller has to handle.
    QVERIFY_THROWS_EXCEPTION(TypeError, ReleaseNotes::fromJson(Json::parse(R"({"bullets":"a"})")));
  }

  void updateLink_data() {
    QTest::addColumn<QVariant>("stored");  // invalid for none
    QTest::addColumn<QString>("url");
    QTest::newRow("none") << QVariant() << "https://velmora.app/#download";
    QTest::newRow("empty") << QVariant("") << "https://velmora.app/#download";
    QTest::newRow("server link") << QVariant("https://cdn.example.com/velmora.tar")
                                 << "https://cdn.example.com/velmora.tar";
    // Only https links are taken from the server; any other scheme falls back to the download
    // page, just like a missing link.
    QTest::newRow("local file refused") << QVariant("file:///etc/passwd") << "https://velmora.app/#download";
    QTest::newRow("plain http refused") << QVariant("http://example.com/x") << "https://velmora.app/#download";
    QTest::newRow("custom scheme refused") << QVariant("velmora://x") << "https://velmora.app/#download";
  }
  void updateLink() {
    QFETCH(QVariant, stored);
    QFETCH(QString, url);
    UpdateLink link(QStringLiteral("https://velmora.app/"));
    // An earlier check's link never outlives a later check that gave none.
    link.setServerLink(QString("https://old.example.com/"));
    link.setServerLink(stored.isValid() ? std::optional<QString>(stored.toString()) : std::nullopt);
    QCOMPARE(link.url(), url);
  }

  void whatsNewShowsOncePerBuildAndNeverOnTheFirstRun() {
    QTemporaryDir dir;
    platform::Preferences prefs(dir.filePath("prefs.ini"));
    FixedPackage package;
    WhatsNew whatsNew(&prefs, &package);
    const ReleaseNotes notes{"1.4.0", "Fresh", {"a"}};

    // With no build stored there is nothing to compare with, so nothing is shown, but 37 is
    // recorded so that 38 can count as new.
    QVERIFY(!whatsNew.shouldShow("37", notes));  // first run ever
    QCOMPARE(prefs.getString("last_seen_build").value_or("-"), QString("37"));
    QVERIFY(!whatsNew.shouldShow("37", notes));         // same build
    QVERIFY(whatsNew.shouldShow("38", notes));          // new build with notes
    QVERIFY(!whatsNew.shouldShow("38", notes));         // and only once
    QVERIFY(!whatsNew.shouldShow("39", std::nullopt));  // new build without notes: stored all the same
    // The call before it stored 39 although it had no notes, so notes that turn up later for the
    // same build are not shown.
    QVERIFY(!whatsNew.shouldShow("39", notes));
    QCOMPARE(prefs.getString("last_seen_build").value_or("-"), QString("39"));
  }

  void maybeShowOpensTheSheetOnlyForAPageStillShown() {
    QTemporaryDir dir;
    platform::Preferences prefs(dir.filePath("prefs.ini"));
    // Seeding an older build avoids the first-run case: 36 against the running 37 makes the notes
    // due.
    prefs.setString("last_seen_build", "36");
    FixedPackage package;
    WhatsNew whatsNew(&prefs, &package);
    const std::optional<ReleaseNotes> running = ReleaseNotes{"", "", {"a"}};
    QList<ReleaseNotes> shown;
    auto open = [&shown](const ReleaseNotes& n) -> QCoro::Task<void> {
      shown.append(n);
      co_return;
    };

    // The build is recorded even though the page is gone and nothing opens, so the notes for 37
    // are used up.
    QVERIFY(test::settle(whatsNew.maybeShow(nullptr, running, open)).done);  // the page is gone
    QVERIFY(shown.isEmpty());
    QCOMPARE(prefs.getString("last_seen_build").value_or("-"), QString("37"));

    package.build = "38";
    QObject page;
    QVERIFY(test::settle(whatsNew.maybeShow(&page, running, open)).done);
    // A single entry shows that the earlier call without a page added nothing and that this one
    // opened the sheet once.
    QCOMPARE(shown, (QList<ReleaseNotes>{{"", "", {"a"}}}));

    package.build = "39";
    // The co_return after the throw is never reached but makes the lambda a coroutine. The
    // exception is then stored in the task and surfaces when it is awaited, not at the call.
    auto failing = [](const ReleaseNotes&) -> QCoro::Task<void> {
      throw std::runtime_error("no window");
      co_return;
    };
    QVERIFY(!test::settle(whatsNew.maybeShow(&page, running, failing)).error);  // swallowed
  }
};

QTEST_GUILESS_MAIN(TestReleaseNotes)
#include "tst_release_notes.moc"
