#include "app/core/strings/app_strings.h"

#include "app/core/strings/app_strings_en.h"
#include "app/core/strings/app_strings_hi.h"
#include "app/core/strings/app_strings_te.h"

#include <utility>

namespace velmora {

namespace {
enum class Language { English, Hindi, Telugu };
Language g_language = Language::English;

Language current() { return g_language; }

// Calls the builder of the current language with the values.
template <class... Params, class... Args>
QString inCurrentLanguage(QString (*en)(Params...), QString (*hi)(Params...), QString (*te)(Params...),
                          Args&&... args) {
  switch (current()) {
    case Language::Hindi:
      return hi(std::forward<Args>(args)...);
    case Language::Telugu:
      return te(std::forward<Args>(args)...);
    default:
      return en(std::forward<Args>(args)...);
  }
}
}  // namespace

// The three builders of one text with values, for `inCurrentLanguage`.
#define BUILDERS(name) &AppStringsEn::name, &AppStringsHi::name, &AppStringsTe::name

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

QString AppStrings::revokeDevice(int used, int max) { return inCurrentLanguage(BUILDERS(revokeDevice), used, max); }

QString AppStrings::mudraCount(int n) { return inCurrentLanguage(BUILDERS(mudraCount), n); }

QString AppStrings::mudras(int n) { return inCurrentLanguage(BUILDERS(mudras), n); }

QString AppStrings::mudrasApplied(int n) { return inCurrentLanguage(BUILDERS(mudrasApplied), n); }

QString AppStrings::discountApplied(int n) { return inCurrentLanguage(BUILDERS(discountApplied), n); }

QString AppStrings::youNeedMoreMudrasTo(int n) { return inCurrentLanguage(BUILDERS(youNeedMoreMudrasTo), n); }

QString AppStrings::completed(int n) { return inCurrentLanguage(BUILDERS(completed), n); }

QString AppStrings::reviews(int n) { return inCurrentLanguage(BUILDERS(reviews), n); }

QString AppStrings::courseCount(int n) { return inCurrentLanguage(BUILDERS(courseCount), n); }

QString AppStrings::questionsCount(int n) { return inCurrentLanguage(BUILDERS(questionsCount), n); }

QString AppStrings::correctOf(int right, int total) { return inCurrentLanguage(BUILDERS(correctOf), right, total); }

QString AppStrings::ofRightAttempt(int right, int total, int attempt) {
  return inCurrentLanguage(BUILDERS(ofRightAttempt), right, total, attempt);
}

QString AppStrings::unit(int n) { return inCurrentLanguage(BUILDERS(unit), n); }

QString AppStrings::semesterN(const QString& n) { return inCurrentLanguage(BUILDERS(semesterN), n); }

QString AppStrings::semester2(int n) { return inCurrentLanguage(BUILDERS(semester2), n); }

QString AppStrings::paymentId(const QString& id) { return inCurrentLanguage(BUILDERS(paymentId), id); }

QString AppStrings::errorCode(const QString& code) { return inCurrentLanguage(BUILDERS(errorCode), code); }

QString AppStrings::goToNotesPage(const QString& page) { return inCurrentLanguage(BUILDERS(goToNotesPage), page); }

QString AppStrings::weCanTDraw(const QString& name) { return inCurrentLanguage(BUILDERS(weCanTDraw), name); }

QString AppStrings::noCourseMatches(const QString& query) {
  return inCurrentLanguage(BUILDERS(noCourseMatches), query);
}

// Telugu lays the subtitle and tag out as Hindi does, on two lines.
QString AppStrings::subtitleWithTag(const QString& subtitle, const QString& tag) {
  if (current() == Language::English) return AppStringsEn::subtitleWithTag(subtitle, tag);
  return AppStringsHi::subtitleWithTag(subtitle, tag);
}

QString AppStrings::youRePreRegistered(const QString& text) {
  return inCurrentLanguage(BUILDERS(youRePreRegistered), text);
}

QString AppStrings::theRestIsReservedFor(const QString& text) {
  return inCurrentLanguage(BUILDERS(theRestIsReservedFor), text);
}

QString AppStrings::theRestIsReservedForSessional2(const QString& text) {
  return inCurrentLanguage(BUILDERS(theRestIsReservedForSessional2), text);
}

QString AppStrings::flashcard(const QString& text) { return inCurrentLanguage(BUILDERS(flashcard), text); }

QString AppStrings::importantQuestion(const QString& text) {
  return inCurrentLanguage(BUILDERS(importantQuestion), text);
}

QString AppStrings::hint(const QString& text) { return inCurrentLanguage(BUILDERS(hint), text); }

QString AppStrings::roundOf(int n) { return inCurrentLanguage(BUILDERS(roundOf), n); }

QString AppStrings::roundCardsYouMissed(int n) { return inCurrentLanguage(BUILDERS(roundCardsYouMissed), n); }

QString AppStrings::revisitCards(int n) { return inCurrentLanguage(BUILDERS(revisitCards), n); }

QString AppStrings::cardsKnownSome(int known, int toRevisit) {
  return inCurrentLanguage(BUILDERS(cardsKnownSome), known, toRevisit);
}

QString AppStrings::cardsKnownAll(int known, int total) {
  return inCurrentLanguage(BUILDERS(cardsKnownAll), known, total);
}

QString AppStrings::notice(int n, const QString& text) { return inCurrentLanguage(BUILDERS(notice), n, text); }

QString AppStrings::somethingGood(int n) { return inCurrentLanguage(BUILDERS(somethingGood), n); }

QString AppStrings::iAmAndIHave(const QString& first, const QString& second, const QString& third) {
  return inCurrentLanguage(BUILDERS(iAmAndIHave), first, second, third);
}

QString AppStrings::pickedOfThree(int n) { return inCurrentLanguage(BUILDERS(pickedOfThree), n); }

QString AppStrings::examLine(const QString& course, const QString& date, int days) {
  return inCurrentLanguage(BUILDERS(examLine), course, date, days);
}

QString AppStrings::examTodayGoodLuck(const QString& course) {
  return inCurrentLanguage(BUILDERS(examTodayGoodLuck), course);
}

QString AppStrings::planLeftAfterWeek(int n, int minutes) {
  return inCurrentLanguage(BUILDERS(planLeftAfterWeek), n, minutes);
}

QString AppStrings::planDaySummary(int n, int minutes) {
  return inCurrentLanguage(BUILDERS(planDaySummary), n, minutes);
}

QString AppStrings::planTaskLine(const QString& kind, int questions, int minutes) {
  return inCurrentLanguage(BUILDERS(planTaskLine), kind, questions, minutes);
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

QString AppStrings::programBlurb(int n) { return AppStringsEn::programBlurb(n); }
QString AppStrings::youBustedBugs(int n) { return AppStringsEn::youBustedBugs(n); }

#undef BUILDERS

}  // namespace velmora
