// Every three-language text has its Hindi and Telugu versions, and they carry the same values as
// the English one: the numbers written into the text, the spaces at either end of a piece that
// code joins to others, and every value a text builder is given.
#include "app/core/strings/app_strings.h"
#include "app/core/strings/app_strings_en.h"
#include "app/core/strings/app_strings_hi.h"
#include "app/core/strings/app_strings_te.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace velmora;

namespace {

// Numbers and placeholders ("%1", "{name}") of a text, sorted.
QStringList valuesOf(const QString& text) {
  static const QRegularExpression value(QStringLiteral("%\\d+|\\{[A-Za-z0-9_]*\\}|\\d+"));
  QStringList found;
  for (const auto& m : value.globalMatch(text)) found << m.captured();
  found.sort();
  return found;
}

bool sameEdges(const QString& a, const QString& b) {
  auto spaceAt = [](const QString& s, qsizetype i) { return !s.isEmpty() && s.at(i).isSpace(); };
  return spaceAt(a, 0) == spaceAt(b, 0) && spaceAt(a, a.size() - 1) == spaceAt(b, b.size() - 1);
}

enum Lang { En, Hi, Te };

// One text builder called with fixed values in each language.
struct Built {
  const char* method;
  std::function<QString(Lang)> build;
  QStringList texts;         // text values passed in; each must appear as often as in English
  QStringList extraNumbers;  // numbers Hindi and Telugu show where English shows none
};

#define BUILT(method, args, ...)                                                                  \
  Built {                                                                                         \
#method,                                                                                        \
        [=](Lang l) {                                                                               \
          return l == Hi ? AppStringsHi::method args : l == Te ? AppStringsTe::method args : AppStringsEn::method args; \
        },                                                                                          \
        __VA_ARGS__ \
  }

}  // namespace

class TestStringsComplete : public QObject {
  Q_OBJECT

 private slots:
  void everyTextHasHindiAndTeluguWithTheSameValues() {
    QStringList faults;
    for (const AppStrings::Row& row : AppStrings::rows()) {
      if (row.englishOnly) continue;
      const QString en = QString::fromUtf8(row.en);
      for (const auto& [lang, cell] : {std::pair{"hi", row.hi}, std::pair{"te", row.te}}) {
        const QString text = QString::fromUtf8(cell);
        if (text.isEmpty())
          faults << QStringLiteral("%1: no %2 text").arg(row.key, lang);
        else if (valuesOf(text) != valuesOf(en))
          faults << QStringLiteral("%1 (%2): values %3, English has %4")
                        .arg(row.key, lang, valuesOf(text).join(','), valuesOf(en).join(','));
        else if (!sameEdges(en, text))
          faults << QStringLiteral("%1 (%2): spaces at the ends differ from English").arg(row.key, lang);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // The numbers of each builder's text are the English ones (the number a Hindi or Telugu text
  // adds where English leaves it out aside), and each text value appears as often as in English.
  void buildersKeepEveryValue() {
    const QString name = QStringLiteral("Maths-II"), other = QStringLiteral("Calm"), third = QStringLiteral("Kind");
    const QString date = QStringLiteral("Mar 14");
    QList<Built> cases;
    for (int n : {0, 1, 17}) {
      const QString sn = QString::number(n);
      cases << BUILT(revokeDevice, (n, 23), {}) << BUILT(mudraCount, (n), {}, {sn}) << BUILT(mudras, (n), {})
            << BUILT(mudrasApplied, (n), {}) << BUILT(discountApplied, (n), {}) << BUILT(youNeedMoreMudrasTo, (n), {})
            << BUILT(completed, (n), {}) << BUILT(reviews, (n), {}) << BUILT(courseCount, (n), {})
            << BUILT(questionsCount, (n), {}) << BUILT(correctOf, (n, 23), {}) << BUILT(ofRightAttempt, (n, 23, 4), {})
            << BUILT(unit, (n), {}) << BUILT(semester2, (n), {}) << BUILT(roundOf, (n), {})
            << BUILT(roundCardsYouMissed, (n), {}) << BUILT(revisitCards, (n), {}) << BUILT(cardsKnownSome, (n, 23), {})
            << BUILT(cardsKnownAll, (n, 23), {}) << BUILT(notice, (n, name), {name}) << BUILT(somethingGood, (n), {})
            << BUILT(pickedOfThree, (n), {}) << BUILT(examLine, (name, date, n), {name, date})
            << BUILT(planLeftAfterWeek, (n, 45), {}) << BUILT(planDaySummary, (n, 45), {})
            << BUILT(planTaskLine, (name, n, 45), {name});
    }
    cases << BUILT(semesterN, (QStringLiteral("IV")), {"IV"}) << BUILT(paymentId, (name), {name})
          << BUILT(errorCode, (QStringLiteral("E42")), {"E42"}) << BUILT(goToNotesPage, (QStringLiteral("12")), {})
          << BUILT(weCanTDraw, (name), {name}) << BUILT(noCourseMatches, (name), {name})
          << BUILT(youRePreRegistered, (name), {name}) << BUILT(theRestIsReservedFor, (name), {name})
          << BUILT(theRestIsReservedForSessional2, (name), {name}) << BUILT(flashcard, (name), {name})
          << BUILT(importantQuestion, (name), {name}) << BUILT(hint, (name), {name})
          << BUILT(iAmAndIHave, (name, other, third), {name, other, third}) << BUILT(examTodayGoodLuck, (name), {name});

    QStringList faults;
    for (const Built& c : cases) {
      const QString en = c.build(En);
      QStringList numbers = valuesOf(en) + c.extraNumbers;
      numbers.sort();
      for (Lang lang : {Hi, Te}) {
        const QString text = c.build(lang);
        const char* code = lang == Hi ? "hi" : "te";
        if (valuesOf(text) != numbers)
          faults << QStringLiteral("%1 (%2): \"%3\" has numbers %4, expected %5")
                        .arg(c.method, code, text, valuesOf(text).join(','), numbers.join(','));
        for (const QString& value : c.texts) {
          if (text.count(value) != en.count(value))
            faults << QStringLiteral("%1 (%2): \"%3\" lacks \"%4\"").arg(c.method, code, text, value);
        }
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    // Telugu has no builder of its own for the subtitle with its tag: it shares Hindi's two lines.
    AppStrings::use(QStringLiteral("te"));
    QCOMPARE(AppStrings::subtitleWithTag(name, other), AppStringsHi::subtitleWithTag(name, other));
    AppStrings::use(QStringLiteral("en"));
    QCOMPARE(AppStrings::subtitleWithTag(name, other), AppStringsEn::subtitleWithTag(name, other));
  }
};

QTEST_GUILESS_MAIN(TestStringsComplete)
#include "tst_strings_complete.moc"
