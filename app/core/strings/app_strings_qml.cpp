/*
 * Gives QML access to the texts with values and keeps them current when the language changes. Each
 * text method calls depend() first and then forwards its arguments to the AppStrings method of the
 * same name, so no wording is kept here. When the AppStrings notifier reports a new language, the
 * constructor's handler notifies dependency_ and then emits this object's own signal. Together
 * these two halves let bound texts be read again without the QML side asking for it.
 */
#include "app/core/strings/app_strings_qml.h"

#include <QQmlEngine>

namespace velmora {

// The connection uses this as its context, so Qt drops it when this object is destroyed and the
// lambda cannot run on a dead object.
AppStringsQml::AppStringsQml(QJSEngine* engine) : engine_(engine) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, [this] {
    // Comes before the signal, so directly connected handlers of languageChanged run once the
    // dependency has already been notified.
    dependency_.notify();
    emit languageChanged();
  });
}

// The factory form Qt calls for a QML singleton: one object per engine, which then owns it. The
// QQmlEngine is itself a QJSEngine, so the second argument is not needed.
AppStringsQml* AppStringsQml::create(QQmlEngine* engine, QJSEngine*) { return new AppStringsQml(engine); }

QString AppStringsQml::revokeDevice(int used, int max) {
  // Must run during the call itself, while the binding that asked for the text is being evaluated.
  // A method added without this line would return the right text once, but would not take part in
  // the refresh after a language change.
  depend();
  return AppStrings::revokeDevice(used, max);
}

QString AppStringsQml::mudraCount(int n) {
  depend();
  return AppStrings::mudraCount(n);
}

QString AppStringsQml::mudras(int n) {
  depend();
  return AppStrings::mudras(n);
}

QString AppStringsQml::mudrasApplied(int n) {
  depend();
  return AppStrings::mudrasApplied(n);
}

QString AppStringsQml::discountApplied(int n) {
  depend();
  return AppStrings::discountApplied(n);
}

QString AppStringsQml::youNeedMoreMudrasTo(int n) {
  depend();
  return AppStrings::youNeedMoreMudrasTo(n);
}

QString AppStringsQml::completed(int n) {
  depend();
  return AppStrings::completed(n);
}

QString AppStringsQml::reviews(int n) {
  depend();
  return AppStrings::reviews(n);
}

QString AppStringsQml::courseCount(int n) {
  depend();
  return AppStrings::courseCount(n);
}

QString AppStringsQml::questionsCount(int n) {
  depend();
  return AppStrings::questionsCount(n);
}

QString AppStringsQml::correctOf(int right, int total) {
  depend();
  return AppStrings::correctOf(right, total);
}

QString AppStringsQml::ofRightAttempt(int right, int total, int attempt) {
  depend();
  return AppStrings::ofRightAttempt(right, total, attempt);
}

QString AppStringsQml::unit(int n) {
  depend();
  return AppStrings::unit(n);
}

// Takes a QVariant so QML can pass a number or a string: 3 becomes "3" and "III" stays as it is.
// An undefined value converts to an empty string, leaving only the fixed words.
QString AppStringsQml::semesterN(const QVariant& n) {
  depend();
  return AppStrings::semesterN(n.toString());
}

// Takes an int, so unlike semesterN the number is formatted by the language's own builder.
QString AppStringsQml::semester2(int n) {
  depend();
  return AppStrings::semester2(n);
}

QString AppStringsQml::paymentId(const QString& id) {
  depend();
  return AppStrings::paymentId(id);
}

// Codes may be numeric or textual in QML; both are turned into text before the builder sees them.
QString AppStringsQml::errorCode(const QVariant& code) {
  depend();
  return AppStrings::errorCode(code.toString());
}

QString AppStringsQml::goToNotesPage(const QVariant& page) {
  depend();
  return AppStrings::goToNotesPage(page.toString());
}

QString AppStringsQml::weCanTDraw(const QVariant& name) {
  depend();
  return AppStrings::weCanTDraw(name.toString());
}

QString AppStringsQml::noCourseMatches(const QString& query) {
  depend();
  return AppStrings::noCourseMatches(query);
}

// The arguments are joined as given, so the caller has to supply both in the current language.
QString AppStringsQml::subtitleWithTag(const QString& subtitle, const QString& tag) {
  depend();
  return AppStrings::subtitleWithTag(subtitle, tag);
}

QString AppStringsQml::youRePreRegistered(const QString& text) {
  depend();
  return AppStrings::youRePreRegistered(text);
}

QString AppStringsQml::theRestIsReservedFor(const QString& text) {
  depend();
  return AppStrings::theRestIsReservedFor(text);
}

QString AppStringsQml::theRestIsReservedForSessional2(const QString& text) {
  depend();
  return AppStrings::theRestIsReservedForSessional2(text);
}

QString AppStringsQml::flashcard(const QString& text) {
  depend();
  return AppStrings::flashcard(text);
}

QString AppStringsQml::importantQuestion(const QString& text) {
  depend();
  return AppStrings::importantQuestion(text);
}

QString AppStringsQml::hint(const QString& text) {
  depend();
  return AppStrings::hint(text);
}

QString AppStringsQml::roundOf(int n) {
  depend();
  return AppStrings::roundOf(n);
}

QString AppStringsQml::roundCardsYouMissed(int n) {
  depend();
  return AppStrings::roundCardsYouMissed(n);
}

QString AppStringsQml::revisitCards(int n) {
  depend();
  return AppStrings::revisitCards(n);
}

QString AppStringsQml::cardsKnownSome(int known, int toRevisit) {
  depend();
  return AppStrings::cardsKnownSome(known, toRevisit);
}

QString AppStringsQml::cardsKnownAll(int known, int total) {
  depend();
  return AppStrings::cardsKnownAll(known, total);
}

QString AppStringsQml::notice(int n, const QString& text) {
  depend();
  return AppStrings::notice(n, text);
}

QString AppStringsQml::somethingGood(int n) {
  depend();
  return AppStrings::somethingGood(n);
}

// Only the sentence around the three fragments follows the language; the fragments are passed on
// unchanged.
QString AppStringsQml::iAmAndIHave(const QString& first, const QString& second, const QString& third) {
  depend();
  return AppStrings::iAmAndIHave(first, second, third);
}

QString AppStringsQml::pickedOfThree(int n) {
  depend();
  return AppStrings::pickedOfThree(n);
}

// The day count is computed by the caller. A language change or a new argument refreshes the line,
// but the passing of midnight alone does not.
QString AppStringsQml::examLine(const QString& course, const QString& date, int days) {
  depend();
  return AppStrings::examLine(course, date, days);
}

QString AppStringsQml::examTodayGoodLuck(const QString& course) {
  depend();
  return AppStrings::examTodayGoodLuck(course);
}

QString AppStringsQml::planLeftAfterWeek(int n, int minutes) {
  depend();
  return AppStrings::planLeftAfterWeek(n, minutes);
}

QString AppStringsQml::planDaySummary(int n, int minutes) {
  depend();
  return AppStrings::planDaySummary(n, minutes);
}

// A questions value below one is valid and means that the line shows no question count; the
// builders handle that case, so it is not filtered here.
QString AppStringsQml::planTaskLine(const QString& kind, int questions, int minutes) {
  depend();
  return AppStrings::planTaskLine(kind, questions, minutes);
}
}  // namespace velmora
