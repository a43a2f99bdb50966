#pragma once

#include "app/core/strings/app_strings_signals.h"

#include <QString>

#include <span>

namespace velmora {

// The texts the app shows, in English, Hindi and Telugu, and the one process-wide language.
// Every fixed text is a getter generated from strings.tsv; texts with values are built by the
// methods below through `AppStringsEn`, `AppStringsHi` or `AppStringsTe`.
class AppStrings {
 public:
  // Makes "en", "hi" or "te" current (anything else gives "en") and returns the code in force.
  static QString use(const QString& code);
  static QString code();
  // Emits `languageChanged` after `use` changed the language.
  static AppStringsSignals* notifier();

  // One row of the strings table. An empty translation shows the English text.
  struct Row {
    const char* key;
    bool englishOnly;
    const char* en;
    const char* hi;
    const char* te;
  };
  static std::span<const Row> rows();

#include "app/core/strings/app_strings_getters.inc"

  // Texts with values, in the current language.
  static QString revokeDevice(int used, int max);
  static QString mudraCount(int n);
  static QString mudras(int n);
  static QString mudrasApplied(int n);
  static QString discountApplied(int n);
  static QString youNeedMoreMudrasTo(int n);
  static QString completed(int n);
  static QString reviews(int n);
  static QString courseCount(int n);
  static QString questionsCount(int n);
  static QString correctOf(int right, int total);
  static QString ofRightAttempt(int right, int total, int attempt);
  static QString unit(int n);
  static QString semesterN(const QString& n);
  static QString semester2(int n);
  static QString paymentId(const QString& id);
  static QString errorCode(const QString& code);
  static QString goToNotesPage(const QString& page);
  static QString weCanTDraw(const QString& name);
  static QString noCourseMatches(const QString& query);
  static QString subtitleWithTag(const QString& subtitle, const QString& tag);
  static QString youRePreRegistered(const QString& text);
  static QString theRestIsReservedFor(const QString& text);
  static QString theRestIsReservedForSessional2(const QString& text);
  static QString flashcard(const QString& text);
  static QString importantQuestion(const QString& text);
  static QString hint(const QString& text);
  static QString roundOf(int n);
  static QString roundCardsYouMissed(int n);
  static QString revisitCards(int n);
  static QString cardsKnownSome(int known, int toRevisit);
  static QString cardsKnownAll(int known, int total);
  static QString notice(int n, const QString& text);
  static QString somethingGood(int n);
  static QString iAmAndIHave(const QString& first, const QString& second, const QString& third);
  static QString pickedOfThree(int n);
  static QString examLine(const QString& course, const QString& date, int days);
  static QString examTodayGoodLuck(const QString& course);
  static QString planLeftAfterWeek(int n, int minutes);
  static QString planDaySummary(int n, int minutes);
  static QString planTaskLine(const QString& kind, int questions, int minutes);

  // Texts with values that are English in every language.
  static QString packTopperAdds(int n, const QString& price);
  static QString packTopperMore(const QString& price, int n);
  static QString packBundleFrom(const QString& price);
  static QString packOpensIn(const QString& time);
  static QString packUnlocksUnits(const QString& list);
  static QString bundleYouSave(const QString& amount);
  static QString bundlePickMore(int n);
  static QString bundleAddOne(const QString& name);
  static QString bundleAboutEach(const QString& price);
  static QString bundleEach(const QString& price);
  static QString bundlePicked(int picked, int total);
  static QString bundleSaveBody(const QString& amount);
  static QString bundleSaveTitle(int n, const QString& amount);
  static QString bundleSubjects(int n);

 private:
  static QString pick(const Row& row);
};

}  // namespace velmora
