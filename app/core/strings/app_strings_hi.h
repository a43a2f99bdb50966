#pragma once

#include <QString>

namespace velmora {

// The Hindi builders of the texts with values. Telugu uses `subtitleWithTag` from here.
class AppStringsHi {
 public:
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
};

}  // namespace velmora
