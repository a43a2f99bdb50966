// The relax catalogue: the built-in cards, the cards the dashboard shows for the server's list,
// the exercise of each slug and the slugs that may name a picture of the app's own.
#include "app/core/strings/app_strings.h"
#include "app/features/relax/domain/relax_catalogue.h"
#include "app/features/relax/presentation/relax_game.h"

#include <QtTest>

using namespace velmora;

// Compares the relax cards and the lookups around them with literal values, so that a changed
// slug, duration, title or picture path fails here. The table-driven cases pass whole card lists
// through QFETCH, which is why the list type is registered as a metatype. The language chosen
// through AppStrings outlives a single test: some cases switch it, and the cleanup after each one
// puts English back.
Q_DECLARE_METATYPE(QList<velmora::StudyItem>)

namespace tst_relax_catalogue {

namespace {

// Subtitle and duration are fixed and differ from the built-in ones, so comparing whole cards also
// shows whether relaxItemsFor() touches anything besides the slug.
StudyItem card(QString title, QString slug = {}, QString image = {}) {
  return {std::move(title), "server subtitle", "9 min", std::move(image), std::move(slug)};
}

}  // namespace

class TestRelaxCatalogue : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this even after a failed check has left a test early, so a language switch can't
  // leak into the next test.
  void cleanup() { AppStrings::use(QStringLiteral("en")); }

  void builtInCatalogueInItsOrder() {
    const QList<StudyItem> items = builtInRelax();
    const QStringList slugs = {"mindful_meditation", "bust_the_bug",      "box_breathing",   "grounding",
                               "worry_dump",         "three_good_things", "confidence_boost"};
    const QStringList kinds = {"1 min", "15 sec", "2 min", "3 min", "3 min", "2 min", "2 min"};
    // A mismatch returns here, so the loop below can't index past the seven expected entries.
    QCOMPARE(items.size(), 7);
    for (int i = 0; i < items.size(); ++i) {
      QCOMPARE(items[i].slug, slugs[i]);
      QCOMPARE(items[i].kind, kinds[i]);
      QVERIFY(items[i].image.isEmpty());
    }
    QCOMPARE(items[2].title, QString("Box Breathing"));
    QCOMPARE(items[2].subtitle, QString("Calm Your Nerves"));
    QCOMPARE(items[6].title, QString("Own Your Strengths"));
    // Titles follow the language; durations stay English.
    AppStrings::use(QStringLiteral("hi"));
    QCOMPARE(builtInRelax()[2].title, AppStrings::boxBreathing());
    // The check before this one would also pass if the switch had no effect on either side; this
    // one proves that the title really changed.
    QVERIFY(builtInRelax()[2].title != QString("Box Breathing"));
    QCOMPARE(builtInRelax()[2].kind, QString("2 min"));
  }

  void relaxItemsFor_data() {
    QTest::addColumn<QList<StudyItem>>("given");
    QTest::addColumn<QList<StudyItem>>("shown");
    const QList<StudyItem> none;
    QTest::newRow("empty gives the catalogue") << none << builtInRelax();
    StudyItem boxed = card("BOX BREATHING", {}, "https://img.example/box.png");
    StudyItem boxedShown = boxed;
    // The slug is the only field filled in; the server's capitals and picture stay.
    boxedShown.slug = "box_breathing";
    QTest::newRow("title matched ignoring case") << QList<StudyItem>{boxed} << QList<StudyItem>{boxedShown};
    // Only case is forgiven. Titles are not trimmed, so this card comes back without a slug.
    QTest::newRow("trailing blank matches nothing")
        << QList<StudyItem>{card("Box Breathing ")} << QList<StudyItem>{card("Box Breathing ")};
    // A slug sent by the server wins over the title: this card stays "grounding" although its
    // title would give "worry_dump".
    QTest::newRow("own slug kept, even under another title")
        << QList<StudyItem>{card("Worry Dump", "grounding")} << QList<StudyItem>{card("Worry Dump", "grounding")};
    QTest::newRow("unknown slug kept") << QList<StudyItem>{card("Yoga", "yoga_flow")}
                                       << QList<StudyItem>{card("Yoga", "yoga_flow")};
    StudyItem dump = card("worry dump");
    StudyItem dumpShown = dump;
    dumpShown.slug = "worry_dump";
    // A card that matches nothing keeps its place and its empty slug; the catalogue stands in only
    // for an empty list.
    QTest::newRow("order kept, no catalogue added")
        << QList<StudyItem>{card("Yoga"), dump} << QList<StudyItem>{card("Yoga"), dumpShown};
  }
  void relaxItemsFor() {
    QFETCH(QList<StudyItem>, given);
    QFETCH(QList<StudyItem>, shown);
    QCOMPARE(velmora::relaxItemsFor(given), shown);
  }

  void titlesMatchInTheCurrentLanguage() {
    AppStrings::use(QStringLiteral("te"));
    const QList<StudyItem> shown = velmora::relaxItemsFor({card(AppStrings::worryDump()), card("Worry Dump")});
    QCOMPARE(shown[0].slug, QString("worry_dump"));
    // With Telugu in use the English title is no longer a match, so the second card gets no slug.
    QCOMPARE(shown[1].slug, QString());
  }

  void relaxGameForEachSlug_data() {
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QString>("screen");
    QTest::newRow("mindful") << "mindful_meditation"
                             << "MindfulMeditationGame";
    QTest::newRow("bug") << "bust_the_bug"
                         << "BustBugGame";
    QTest::newRow("box") << "box_breathing"
                         << "BoxBreathingGame";
    QTest::newRow("grounding") << "grounding"
                               << "GroundingGame";
    QTest::newRow("worry") << "worry_dump"
                           << "WorryDumpGame";
    QTest::newRow("three good") << "three_good_things"
                                << "ThreeGoodThingsGame";
    QTest::newRow("strengths") << "confidence_boost"
                               << "StrengthsGame";
    // Unlike titles, slugs are compared with their case, so "Grounding" opens nothing.
    QTest::newRow("case counts") << "Grounding"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("unknown") << "yoga_flow"
                             << "";
  }
  void relaxGameForEachSlug() {
    QFETCH(QString, slug);
    QFETCH(QString, screen);
    const std::optional<RelaxGame> game = relaxGameFor(slug);
    QCOMPARE(game ? game->screen : QString(), screen);
    // Default dependencies carry neither clock nor coin, and every exercise must still build its
    // state from them.
    if (game) QVERIFY(game->makeState(RelaxDeps{}) != nullptr);
  }

  void onlyPlainSlugsNamePictures() {
    QCOMPARE(relaxPictureAsset("box_breathing"), QString("assets/images/relax_box_breathing.png"));
    // Each entry breaks the plain form: nothing at all, path characters, a capital, a dot, a
    // blank. The slug becomes part of the file name, so the answer for these must be an empty
    // path.
    for (const char* slug : {"", "../secret", "a/b", "Box", "x.png", "a b"}) {
      QVERIFY2(!isRelaxAssetSlug(slug), slug);
      QVERIFY(relaxPictureAsset(slug).isEmpty());
    }
  }
};

QTEST_GUILESS_MAIN(TestRelaxCatalogue)

}  // namespace tst_relax_catalogue

#include "tst_relax_catalogue.moc"
