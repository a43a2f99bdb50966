// The strings table, the language choice and the texts with values in the three languages.
#include "app/core/strings/app_strings.h"
#include "app/core/strings/app_strings_qml.h"

#include <QQmlEngine>
#include <QtTest>

using namespace velmora;

// Checks that a language code is accepted or falls back, that a change is signalled, that table
// rows read correctly through QML, and that texts with values come out right per language. The
// language is one setting for the whole process and a text is built in the language in use at the
// moment of the call, so use() has to come before the text is read.
class TestAppStrings : public QObject {
  Q_OBJECT

 private slots:
  // Later tests count on starting in English, for example the one that counts change signals.
  void cleanup() { AppStrings::use(QStringLiteral("en")); }

  // Codes match exactly, so "HI" is not Hindi. An unknown or empty code selects English instead of
  // being ignored.
  void useAcceptsOnlyTheThreeCodes_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "en"
                        << "en";
    QTest::newRow("hi") << "hi"
                        << "hi";
    QTest::newRow("te") << "te"
                        << "te";
    QTest::newRow("xx") << "xx"
                        << "en";
    QTest::newRow("fr") << "fr"
                        << "en";
    QTest::newRow("upper case") << "HI"
                                << "en";
    QTest::newRow("empty") << ""
                           << "en";
  }

  void useAcceptsOnlyTheThreeCodes() {
    QFETCH(QString, given);
    QFETCH(QString, code);
    // Starting from Telugu tells the fallback apart from doing nothing: for "fr" an ignored call
    // would leave "te", while the row wants "en". For the "te" row it also covers choosing the
    // language already in use.
    AppStrings::use(QStringLiteral("te"));
    // The return value is the code now in effect, not the one passed in, and code() must agree
    // with it.
    QCOMPARE(AppStrings::use(given), code);
    QCOMPARE(AppStrings::code(), code);
  }

  // From English, the first "hi" signals, the second does not, and "fr" falls back to English,
  // which is a change from Hindi and signals again: 2 in all.
  void languageChangeNotifiesOnlyOnChange() {
    QSignalSpy spy(AppStrings::notifier(), &AppStringsSignals::languageChanged);
    AppStrings::use(QStringLiteral("hi"));
    AppStrings::use(QStringLiteral("hi"));
    AppStrings::use(QStringLiteral("fr"));
    QCOMPARE(spy.count(), 2);
  }

  // Every row, read through the QML singleton by its key, in every language: English-only rows
  // and empty translations give the English text.
  void everyRowInEveryLanguage() {
    // Declared before the strings object so that it is destroyed after it. The engine is passed
    // twice because it serves as both the QML and the JavaScript engine.
    QQmlEngine engine;
    std::unique_ptr<AppStringsQml> strings(AppStringsQml::create(&engine, &engine));
    // Without a lower bound, an empty or shortened table would let the loops below pass while
    // checking little or nothing.
    QVERIFY(AppStrings::rows().size() >= 503);
    for (const char* code : {"en", "hi", "te"}) {
      AppStrings::use(QString::fromLatin1(code));
      for (const AppStrings::Row& row : AppStrings::rows()) {
        const char* expected = row.en;
        // Comparing with a string_view compares the characters; two const char* would compare
        // addresses. A null translation leaves the English text as the expected one.
        if (!row.englishOnly && code == std::string_view("hi") && row.hi) expected = row.hi;
        if (!row.englishOnly && code == std::string_view("te") && row.te) expected = row.te;
        // The same singleton object is read after each language change, so its properties must
        // follow the language without being created again. A key with no property gives an empty
        // string and fails against a row that has text.
        QCOMPARE(strings->property(row.key).toString(), QString::fromUtf8(expected));
      }
    }
  }

  void fixedTranslations() {
    AppStrings::use(QStringLiteral("hi"));
    QCOMPARE(AppStrings::english(), QStringLiteral("अंग्रेज़ी"));
    QCOMPARE(AppStrings::payNow(), QStringLiteral("अभी भुगतान करें"));
    // A row can be translated in one language and not in another: this one stays English in Hindi
    // but has a Telugu text further down.
    QCOMPARE(AppStrings::grandTotal(), QStringLiteral("GRAND TOTAL"));
    QCOMPARE(AppStrings::feb(), QStringLiteral("फ़रवरी"));
    QCOMPARE(AppStrings::exception(), QStringLiteral("Exception: "));
    AppStrings::use(QStringLiteral("te"));
    QCOMPARE(AppStrings::english(), QStringLiteral("ఇంగ్లీష్"));
    QCOMPARE(AppStrings::payNow(), QStringLiteral("ఇప్పుడే చెల్లించండి"));
    QVERIFY(AppStrings::grandTotal().endsWith(QStringLiteral("(GRAND TOTAL)")));
    QCOMPARE(AppStrings::september(), QStringLiteral("సెప్టెంబరు"));
    for (const char* code : {"en", "hi", "te"}) {
      AppStrings::use(QString::fromLatin1(code));
      // The private-use character U+F8FF and its two spaces must lead the text in all three
      // languages, so a translation may only change what follows them.
      QVERIFY(AppStrings::f8ffSignInWithApple().startsWith(QStringLiteral("\uF8FF  ")));
    }
  }

  // The texts are built here, while the rows are being added, and stored as finished strings. The
  // test function therefore only compares, and the language in use when it runs has no effect.
  void textsWithValues_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Sets the language before calling make, whose AppStrings calls are evaluated at once. Rows
    // added outside this helper would get whatever language was set last.
    auto rows = [](const char* code, auto&& make) {
      AppStrings::use(QString::fromLatin1(code));
      make(code);
    };
    // English plurals differ by function. courseCount takes the singular only for 1, so 0 gives "0
    // courses"; mudraCount gives the word without its number; mudras keeps the plural even for 1.
    rows(
        "en", [](const char* c) {
          QTest::addRow("%s courseCount 0", c) << c << AppStrings::courseCount(0) << "0 courses";
          QTest::addRow("%s courseCount 1", c) << c << AppStrings::courseCount(1) << "1 course";
          QTest::addRow("%s courseCount 2", c) << c << AppStrings::courseCount(2) << "2 courses";
          QTest::addRow("%s mudraCount 1", c) << c << AppStrings::mudraCount(1) << "mudra";
          QTest::addRow("%s mudraCount 0", c) << c << AppStrings::mudraCount(0) << "mudras";
          QTest::addRow("%s mudras 1", c) << c << AppStrings::mudras(1) << "+1 mudras";
          QTest::addRow("%s revokeDevice", c) << c << AppStrings::revokeDevice(1, 2) << "Revoke device (1/2)";
          QTest::addRow("%s correctOf", c) << c << AppStrings::correctOf(3, 5) << "3 / 5 correct";
          QTest::addRow("%s ofRightAttempt", c)
              << c << AppStrings::ofRightAttempt(3, 5, 2) << "3 of 5 right • attempt 2";
          QTest::addRow("%s weCanTDraw", c) << c << AppStrings::weCanTDraw("A") << "We can’t draw “A”";
          QTest::addRow("%s noCourseMatches", c) << c << AppStrings::noCourseMatches("xy") << "No course matches “xy”.";
          QTest::addRow("%s subtitleWithTag", c)
              << c << AppStrings::subtitleWithTag("CS101 • Core", "New") << "CS101 • Core • New";
          QTest::addRow("%s revisitCards 1", c) << c << AppStrings::revisitCards(1) << "Revisit 1 card";
          QTest::addRow("%s revisitCards 3", c) << c << AppStrings::revisitCards(3) << "Revisit 3 cards";
          // The day count picks one of three forms: 0 gives "today", 1 the singular and 5 the
          // plural with its number.
          QTest::addRow("%s examLine 0", c) << c << AppStrings::examLine("Maths", "5 Mar", 0) << "Maths: 5 Mar (today)";
          QTest::addRow("%s examLine 1", c)
              << c << AppStrings::examLine("Maths", "5 Mar", 1) << "Maths: 5 Mar (1 day to go)";
          QTest::addRow("%s examLine 5", c)
              << c << AppStrings::examLine("Maths", "5 Mar", 5) << "Maths: 5 Mar (5 days to go)";
          QTest::addRow("%s planLeftAfterWeek 1", c)
              << c << AppStrings::planLeftAfterWeek(1, 20) << "1 more thing (about 20 min) are left after this week.";
          QTest::addRow("%s planDaySummary 0", c) << c << AppStrings::planDaySummary(0, 0) << "0 things • about 0 min";
          // With 0 questions the whole question part drops out together with its bullet, leaving
          // "Quiz • 15 min" rather than "0 questions".
          QTest::addRow("%s planTaskLine 0", c) << c << AppStrings::planTaskLine("Quiz", 0, 15) << "Quiz • 15 min";
          QTest::addRow("%s planTaskLine 1", c)
              << c << AppStrings::planTaskLine("Quiz", 1, 15) << "Quiz • 1 questions • 15 min";
          // Only the round is passed in; the total of 7 is part of the text itself, as is the 3 in
          // pickedOfThree.
          QTest::addRow("%s roundOf", c) << c << AppStrings::roundOf(3) << "Round 3 of 7";
          QTest::addRow("%s pickedOfThree", c) << c << AppStrings::pickedOfThree(2) << "You’ve picked 2 of 3.";
          QTest::addRow("%s iAmAndIHave", c)
              << c << AppStrings::iAmAndIHave("calm", "kind", "curious")
              << "I am calm, kind and curious. I have handled hard things before, and I can handle this exam.";
        });
    // Hindi uses one form of the course word for 1 and 2, yet two forms for mudra, and its
    // mudraCount includes the number that the English one leaves out. Callers therefore can't add
    // the number themselves for all languages.
    rows("hi", [](const char* c) {
      QTest::addRow("%s courseCount 1", c) << c << AppStrings::courseCount(1) << "1 कोर्स";
      QTest::addRow("%s courseCount 2", c) << c << AppStrings::courseCount(2) << "2 कोर्स";
      QTest::addRow("%s mudraCount 1", c) << c << AppStrings::mudraCount(1) << "1 मुद्रा";
      QTest::addRow("%s mudraCount 5", c) << c << AppStrings::mudraCount(5) << "5 मुद्राएं";
      QTest::addRow("%s paymentId", c) << c << AppStrings::paymentId("pay_1") << "पेमेंट ID: pay_1";
      QTest::addRow("%s errorCode", c) << c << AppStrings::errorCode("E42") << "एरर कोड: E42";
      QTest::addRow("%s mudrasApplied", c) << c << AppStrings::mudrasApplied(30) << "(30 मुद्राएं लागू की गईं)";
      QTest::addRow("%s discountApplied", c) << c << AppStrings::discountApplied(10) << "(10% की छूट लागू की गई)";
      QTest::addRow("%s semesterN", c) << c << AppStrings::semesterN("4") << "सेमेस्टर 4";
      // Word order turns round here: the arguments are still (right, total), but the total is
      // printed first, 5 before 3. Filling the values in argument order would swap them.
      QTest::addRow("%s correctOf total first", c) << c << AppStrings::correctOf(3, 5) << "5 में से 3 सही";
      QTest::addRow("%s noCourseMatches query first", c)
          << c << AppStrings::noCourseMatches("xy") << "\"xy\" से कोई कोर्स मेल नहीं खाता।";
      // The tag goes on a line of its own instead of after a bullet, so a view showing this text
      // needs room for two lines.
      QTest::addRow("%s subtitleWithTag two lines", c) << c << AppStrings::subtitleWithTag("A", "B") << "A\nB";
      QTest::addRow("%s planTaskLine", c) << c << AppStrings::planTaskLine("Quiz", 2, 15) << "Quiz\n2 प्रश्न • 15 मिनट";
      QTest::addRow("%s examLine 1", c) << c << AppStrings::examLine("Maths", "5 Mar", 1)
                                        << "Maths: 5 Mar (1 दिन बाकी)";
      QTest::addRow("%s hint keeps English", c) << c << AppStrings::hint("x") << "संकेत (Hint): x";
      QTest::addRow("%s sessional stays Latin", c)
          << c << AppStrings::theRestIsReservedFor("Unit 1.") << "Unit 1. बाकी हिस्सा Sessional 1 के लिए रखा गया है।";
    });
    // Telugu has its own singular and plural: the course word changes between 1 and 0, and the day
    // word in examLine between 1 and 2. The Hindi rules can't be reused for it.
    rows("te", [](const char* c) {
      QTest::addRow("%s courseCount 1", c) << c << AppStrings::courseCount(1) << "1 కోర్సు";
      QTest::addRow("%s courseCount 0", c) << c << AppStrings::courseCount(0) << "0 కోర్సులు";
      QTest::addRow("%s mudraCount 1", c) << c << AppStrings::mudraCount(1) << "1 ముద్ర";
      QTest::addRow("%s paymentId", c) << c << AppStrings::paymentId("pay_1") << "చెల్లింపు ID: pay_1";
      QTest::addRow("%s errorCode", c) << c << AppStrings::errorCode("E42") << "ఎర్రర్ కోడ్: E42";
      QTest::addRow("%s mudrasApplied", c) << c << AppStrings::mudrasApplied(30) << "(30 ముద్రలు అప్లై అయ్యాయి)";
      QTest::addRow("%s discountApplied", c) << c << AppStrings::discountApplied(10) << "(10% డిస్కౌంట్ అప్లై అయింది)";
      QTest::addRow("%s semesterN", c) << c << AppStrings::semesterN("4") << "సెమిస్టర్ 4";
      QTest::addRow("%s subtitleWithTag like Hindi", c) << c << AppStrings::subtitleWithTag("A", "B") << "A\nB";
      QTest::addRow("%s examLine 0", c) << c << AppStrings::examLine("Maths", "5 Mar", 0) << "Maths: 5 Mar (ఈరోజు)";
      QTest::addRow("%s examLine 1", c) << c << AppStrings::examLine("Maths", "5 Mar", 1) << "Maths: 5 Mar (ఇంకా 1 రోజు)";
      QTest::addRow("%s examLine 2", c) << c << AppStrings::examLine("Maths", "5 Mar", 2)
                                        << "Maths: 5 Mar (ఇంకా 2 రోజులు)";
      QTest::addRow("%s revisitCards number first", c) << c << AppStrings::revisitCards(1) << "1 కార్డు మళ్లీ చూడండి";
    });
    // The last group leaves Telugu in use, and cleanup() runs only after a row, so the first row
    // would otherwise start in Telugu.
    AppStrings::use(QStringLiteral("en"));
  }

  void textsWithValues() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
  }

  // These texts must not vary with the language. The list made in English becomes the reference,
  // and the Hindi and Telugu lists have to equal it item by item.
  void englishOnlyTextsWithValues() {
    QStringList first;
    for (const char* code : {"en", "hi", "te"}) {
      AppStrings::use(QString::fromLatin1(code));
      const QStringList texts = {AppStrings::packTopperAdds(3, "₹99"),
                                 AppStrings::packTopperMore("₹99", 3),
                                 AppStrings::packBundleFrom("₹99"),
                                 AppStrings::packOpensIn("2h"),
                                 AppStrings::packUnlocksUnits("1-3"),
                                 AppStrings::bundleYouSave("₹50"),
                                 AppStrings::bundlePickMore(1),
                                 AppStrings::bundleAddOne("Maths"),
                                 AppStrings::bundleAboutEach("₹99"),
                                 AppStrings::bundleEach("₹99"),
                                 AppStrings::bundlePicked(2, 4),
                                 AppStrings::bundleSaveBody("₹50"),
                                 AppStrings::bundleSaveTitle(3, "₹50"),
                                 AppStrings::bundleSubjects(1),
                                 AppStrings::programBlurb(1)};
      // True only on the first pass, so in English the list is compared with itself and the real
      // checks come with the other two languages.
      if (first.isEmpty()) first = texts;
      QCOMPARE(texts, first);
    }
    // The loop proves only that the lists agree; these literals fix what they say. They pick items
    // by position, so a new text belongs at the end of the list, or the indexes must move with it.
    QCOMPARE(first.at(0), QStringLiteral("Topper adds 3 extras for ₹99"));
    QCOMPARE(first.at(8), QStringLiteral("≈ ₹99 each"));
    QCOMPARE(first.at(13), QStringLiteral("1 subjects"));
    QCOMPARE(first.at(14), QStringLiteral("1 course in this program."));
  }
};

// Runs with a QCoreApplication and no GUI, which is enough for QQmlEngine. The moc file included
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAppStrings)
#include "tst_app_strings.moc"
