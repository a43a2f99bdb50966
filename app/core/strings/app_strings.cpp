#include "app/core/strings/app_strings.h"

#include "app/core/strings/app_strings_en.h"
#include "app/core/strings/app_strings_hi.h"
#include "app/core/strings/app_strings_te.h"

namespace velmora {

namespace {
enum class Language { English, Hindi, Telugu };
Language g_language = Language::English;

Language current() { return g_language; }
}  // namespace

QString AppStrings::use(const QString& code) {
  Language next = Language::English;
  if (code == QLatin1String("hi"))
    next = Language::Hindi;
  else if (code == QLatin1String("te"))
    next = Language::Telugu;
  if (next != g_language) {
    g_language = next;
    emit notifier()->languageChanged();
  }
  return AppStrings::code();
}

QString AppStrings::code() {
  switch (g_language) {
    case Language::Hindi:
      return QStringLiteral("hi");
    case Language::Telugu:
      return QStringLiteral("te");
    default:
      return QStringLiteral("en");
  }
}

AppStringsSignals* AppStrings::notifier() {
  static auto* signals_ = new AppStringsSignals;
  return signals_;
}

QString AppStrings::pick(const Row& row) {
  const char* text = row.en;
  if (!row.englishOnly) {
    if (g_language == Language::Hindi && row.hi)
      text = row.hi;
    else if (g_language == Language::Telugu && row.te)
      text = row.te;
  }
  return QString::fromUtf8(text);
}

QString AppStrings::revokeDevice(int used, int max) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::revokeDevice(used, max);
    case Language::Telugu:
      return AppStringsTe::revokeDevice(used, max);
    default:
      return AppStringsEn::revokeDevice(used, max);
  }
}

QString AppStrings::mudraCount(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::mudraCount(n);
    case Language::Telugu:
      return AppStringsTe::mudraCount(n);
    default:
      return AppStringsEn::mudraCount(n);
  }
}

QString AppStrings::mudras(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::mudras(n);
    case Language::Telugu:
      return AppStringsTe::mudras(n);
    default:
      return AppStringsEn::mudras(n);
  }
}

QString AppStrings::mudrasApplied(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::mudrasApplied(n);
    case Language::Telugu:
      return AppStringsTe::mudrasApplied(n);
    default:
      return AppStringsEn::mudrasApplied(n);
  }
}

QString AppStrings::discountApplied(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::discountApplied(n);
    case Language::Telugu:
      return AppStringsTe::discountApplied(n);
    default:
      return AppStringsEn::discountApplied(n);
  }
}

QString AppStrings::youNeedMoreMudrasTo(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::youNeedMoreMudrasTo(n);
    case Language::Telugu:
      return AppStringsTe::youNeedMoreMudrasTo(n);
    default:
      return AppStringsEn::youNeedMoreMudrasTo(n);
  }
}

QString AppStrings::completed(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::completed(n);
    case Language::Telugu:
      return AppStringsTe::completed(n);
    default:
      return AppStringsEn::completed(n);
  }
}

QString AppStrings::reviews(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::reviews(n);
    case Language::Telugu:
      return AppStringsTe::reviews(n);
    default:
      return AppStringsEn::reviews(n);
  }
}

QString AppStrings::courseCount(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::courseCount(n);
    case Language::Telugu:
      return AppStringsTe::courseCount(n);
    default:
      return AppStringsEn::courseCount(n);
  }
}

QString AppStrings::questionsCount(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::questionsCount(n);
    case Language::Telugu:
      return AppStringsTe::questionsCount(n);
    default:
      return AppStringsEn::questionsCount(n);
  }
}

QString AppStrings::correctOf(int right, int total) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::correctOf(right, total);
    case Language::Telugu:
      return AppStringsTe::correctOf(right, total);
    default:
      return AppStringsEn::correctOf(right, total);
  }
}

QString AppStrings::ofRightAttempt(int right, int total, int attempt) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::ofRightAttempt(right, total, attempt);
    case Language::Telugu:
      return AppStringsTe::ofRightAttempt(right, total, attempt);
    default:
      return AppStringsEn::ofRightAttempt(right, total, attempt);
  }
}

QString AppStrings::unit(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::unit(n);
    case Language::Telugu:
      return AppStringsTe::unit(n);
    default:
      return AppStringsEn::unit(n);
  }
}

QString AppStrings::semesterN(const QString& n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::semesterN(n);
    case Language::Telugu:
      return AppStringsTe::semesterN(n);
    default:
      return AppStringsEn::semesterN(n);
  }
}

QString AppStrings::semester2(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::semester2(n);
    case Language::Telugu:
      return AppStringsTe::semester2(n);
    default:
      return AppStringsEn::semester2(n);
  }
}

QString AppStrings::paymentId(const QString& id) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::paymentId(id);
    case Language::Telugu:
      return AppStringsTe::paymentId(id);
    default:
      return AppStringsEn::paymentId(id);
  }
}

QString AppStrings::errorCode(const QString& code) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::errorCode(code);
    case Language::Telugu:
      return AppStringsTe::errorCode(code);
    default:
      return AppStringsEn::errorCode(code);
  }
}

QString AppStrings::goToNotesPage(const QString& page) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::goToNotesPage(page);
    case Language::Telugu:
      return AppStringsTe::goToNotesPage(page);
    default:
      return AppStringsEn::goToNotesPage(page);
  }
}

QString AppStrings::weCanTDraw(const QString& name) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::weCanTDraw(name);
    case Language::Telugu:
      return AppStringsTe::weCanTDraw(name);
    default:
      return AppStringsEn::weCanTDraw(name);
  }
}

QString AppStrings::noCourseMatches(const QString& query) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::noCourseMatches(query);
    case Language::Telugu:
      return AppStringsTe::noCourseMatches(query);
    default:
      return AppStringsEn::noCourseMatches(query);
  }
}

// Telugu lays the subtitle and tag out as Hindi does, on two lines.
QString AppStrings::subtitleWithTag(const QString& subtitle, const QString& tag) {
  if (current() == Language::English) return AppStringsEn::subtitleWithTag(subtitle, tag);
  return AppStringsHi::subtitleWithTag(subtitle, tag);
}

QString AppStrings::youRePreRegistered(const QString& text) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::youRePreRegistered(text);
    case Language::Telugu:
      return AppStringsTe::youRePreRegistered(text);
    default:
      return AppStringsEn::youRePreRegistered(text);
  }
}

QString AppStrings::theRestIsReservedFor(const QString& text) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::theRestIsReservedFor(text);
    case Language::Telugu:
      return AppStringsTe::theRestIsReservedFor(text);
    default:
      return AppStringsEn::theRestIsReservedFor(text);
  }
}

QString AppStrings::theRestIsReservedForSessional2(const QString& text) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::theRestIsReservedForSessional2(text);
    case Language::Telugu:
      return AppStringsTe::theRestIsReservedForSessional2(text);
    default:
      return AppStringsEn::theRestIsReservedForSessional2(text);
  }
}

QString AppStrings::flashcard(const QString& text) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::flashcard(text);
    case Language::Telugu:
      return AppStringsTe::flashcard(text);
    default:
      return AppStringsEn::flashcard(text);
  }
}

QString AppStrings::importantQuestion(const QString& text) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::importantQuestion(text);
    case Language::Telugu:
      return AppStringsTe::importantQuestion(text);
    default:
      return AppStringsEn::importantQuestion(text);
  }
}

QString AppStrings::hint(const QString& text) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::hint(text);
    case Language::Telugu:
      return AppStringsTe::hint(text);
    default:
      return AppStringsEn::hint(text);
  }
}

QString AppStrings::roundOf(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::roundOf(n);
    case Language::Telugu:
      return AppStringsTe::roundOf(n);
    default:
      return AppStringsEn::roundOf(n);
  }
}

QString AppStrings::roundCardsYouMissed(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::roundCardsYouMissed(n);
    case Language::Telugu:
      return AppStringsTe::roundCardsYouMissed(n);
    default:
      return AppStringsEn::roundCardsYouMissed(n);
  }
}

QString AppStrings::revisitCards(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::revisitCards(n);
    case Language::Telugu:
      return AppStringsTe::revisitCards(n);
    default:
      return AppStringsEn::revisitCards(n);
  }
}

QString AppStrings::cardsKnownSome(int known, int toRevisit) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::cardsKnownSome(known, toRevisit);
    case Language::Telugu:
      return AppStringsTe::cardsKnownSome(known, toRevisit);
    default:
      return AppStringsEn::cardsKnownSome(known, toRevisit);
  }
}

QString AppStrings::cardsKnownAll(int known, int total) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::cardsKnownAll(known, total);
    case Language::Telugu:
      return AppStringsTe::cardsKnownAll(known, total);
    default:
      return AppStringsEn::cardsKnownAll(known, total);
  }
}

QString AppStrings::notice(int n, const QString& text) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::notice(n, text);
    case Language::Telugu:
      return AppStringsTe::notice(n, text);
    default:
      return AppStringsEn::notice(n, text);
  }
}

QString AppStrings::somethingGood(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::somethingGood(n);
    case Language::Telugu:
      return AppStringsTe::somethingGood(n);
    default:
      return AppStringsEn::somethingGood(n);
  }
}

QString AppStrings::iAmAndIHave(const QString& first, const QString& second, const QString& third) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::iAmAndIHave(first, second, third);
    case Language::Telugu:
      return AppStringsTe::iAmAndIHave(first, second, third);
    default:
      return AppStringsEn::iAmAndIHave(first, second, third);
  }
}

QString AppStrings::pickedOfThree(int n) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::pickedOfThree(n);
    case Language::Telugu:
      return AppStringsTe::pickedOfThree(n);
    default:
      return AppStringsEn::pickedOfThree(n);
  }
}

QString AppStrings::examLine(const QString& course, const QString& date, int days) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::examLine(course, date, days);
    case Language::Telugu:
      return AppStringsTe::examLine(course, date, days);
    default:
      return AppStringsEn::examLine(course, date, days);
  }
}

QString AppStrings::examTodayGoodLuck(const QString& course) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::examTodayGoodLuck(course);
    case Language::Telugu:
      return AppStringsTe::examTodayGoodLuck(course);
    default:
      return AppStringsEn::examTodayGoodLuck(course);
  }
}

QString AppStrings::planLeftAfterWeek(int n, int minutes) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::planLeftAfterWeek(n, minutes);
    case Language::Telugu:
      return AppStringsTe::planLeftAfterWeek(n, minutes);
    default:
      return AppStringsEn::planLeftAfterWeek(n, minutes);
  }
}

QString AppStrings::planDaySummary(int n, int minutes) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::planDaySummary(n, minutes);
    case Language::Telugu:
      return AppStringsTe::planDaySummary(n, minutes);
    default:
      return AppStringsEn::planDaySummary(n, minutes);
  }
}

QString AppStrings::planTaskLine(const QString& kind, int questions, int minutes) {
  switch (current()) {
    case Language::Hindi:
      return AppStringsHi::planTaskLine(kind, questions, minutes);
    case Language::Telugu:
      return AppStringsTe::planTaskLine(kind, questions, minutes);
    default:
      return AppStringsEn::planTaskLine(kind, questions, minutes);
  }
}

QString AppStrings::packTopperAdds(int n, const QString& price) { return AppStringsEn::packTopperAdds(n, price); }

QString AppStrings::packTopperMore(const QString& price, int n) { return AppStringsEn::packTopperMore(price, n); }

QString AppStrings::packBundleFrom(const QString& price) { return AppStringsEn::packBundleFrom(price); }

QString AppStrings::packOpensIn(const QString& time) { return AppStringsEn::packOpensIn(time); }

QString AppStrings::packUnlocksUnits(const QString& list) { return AppStringsEn::packUnlocksUnits(list); }

QString AppStrings::bundleYouSave(const QString& amount) { return AppStringsEn::bundleYouSave(amount); }

QString AppStrings::bundlePickMore(int n) { return AppStringsEn::bundlePickMore(n); }

QString AppStrings::bundleAddOne(const QString& name) { return AppStringsEn::bundleAddOne(name); }

QString AppStrings::bundleAboutEach(const QString& price) { return AppStringsEn::bundleAboutEach(price); }

QString AppStrings::bundleEach(const QString& price) { return AppStringsEn::bundleEach(price); }

QString AppStrings::bundlePicked(int picked, int total) { return AppStringsEn::bundlePicked(picked, total); }

QString AppStrings::bundleSaveBody(const QString& amount) { return AppStringsEn::bundleSaveBody(amount); }

QString AppStrings::bundleSaveTitle(int n, const QString& amount) { return AppStringsEn::bundleSaveTitle(n, amount); }

QString AppStrings::bundleSubjects(int n) { return AppStringsEn::bundleSubjects(n); }
}  // namespace velmora
