#include "app/core/strings/app_strings_en.h"
#include "app/core/strings/app_strings_format.h"

namespace velmora {

using namespace Qt::StringLiterals;

using strings_format::n_;
using strings_format::plural;

QString AppStringsEn::revokeDevice(int used, int max) {
  return u"Revoke device ("_s + n_(used) + u"/"_s + n_(max) + u")"_s;
}
QString AppStringsEn::mudraCount(int n) { return plural(n, "mudra", "mudras"); }
QString AppStringsEn::mudras(int n) { return u"+"_s + n_(n) + u" mudras"_s; }
QString AppStringsEn::mudrasApplied(int n) { return u"("_s + n_(n) + u" mudras applied)"_s; }
QString AppStringsEn::discountApplied(int n) { return u"("_s + n_(n) + u"% discount applied)"_s; }
QString AppStringsEn::youNeedMoreMudrasTo(int n) { return u"You need "_s + n_(n) + u" more mudras to unlock this."_s; }
QString AppStringsEn::completed(int n) { return n_(n) + u"% completed"_s; }
QString AppStringsEn::reviews(int n) { return n_(n) + u" reviews"_s; }
QString AppStringsEn::courseCount(int n) { return n_(n) + u" "_s + plural(n, "course", "courses"); }
QString AppStringsEn::questionsCount(int n) { return n_(n) + u" "_s + plural(n, "question", "questions"); }
QString AppStringsEn::correctOf(int right, int total) { return n_(right) + u" / "_s + n_(total) + u" correct"_s; }
QString AppStringsEn::ofRightAttempt(int right, int total, int attempt) {
  return n_(right) + u" of "_s + n_(total) + u" right • attempt "_s + n_(attempt);
}
QString AppStringsEn::unit(int n) { return u"UNIT "_s + n_(n); }
QString AppStringsEn::semesterN(const QString& n) { return u"Semester "_s + n; }
QString AppStringsEn::semester2(int n) { return u"Semester "_s + n_(n); }
QString AppStringsEn::paymentId(const QString& id) { return u"Payment ID: "_s + id; }
QString AppStringsEn::errorCode(const QString& code) { return u"Error Code: "_s + code; }
QString AppStringsEn::goToNotesPage(const QString& page) { return u"Go to the notes, page "_s + page; }
QString AppStringsEn::weCanTDraw(const QString& name) { return u"We can’t draw “"_s + name + u"”"_s; }
QString AppStringsEn::noCourseMatches(const QString& query) { return u"No course matches “"_s + query + u"”."_s; }
QString AppStringsEn::subtitleWithTag(const QString& subtitle, const QString& tag) { return subtitle + u" • "_s + tag; }
QString AppStringsEn::youRePreRegistered(const QString& text) { return u"You’re pre-registered. "_s + text + u"."_s; }
QString AppStringsEn::theRestIsReservedFor(const QString& text) {
  return text + u" The rest is reserved for Sessional 1."_s;
}
QString AppStringsEn::theRestIsReservedForSessional2(const QString& text) {
  return text + u" The rest is reserved for Sessional 2."_s;
}
QString AppStringsEn::flashcard(const QString& text) { return u"Flashcard • "_s + text; }
QString AppStringsEn::importantQuestion(const QString& text) { return u"Important question • "_s + text; }
QString AppStringsEn::hint(const QString& text) { return u"Hint: "_s + text; }
QString AppStringsEn::roundOf(int n) { return u"Round "_s + n_(n) + u" of 7"_s; }
QString AppStringsEn::roundCardsYouMissed(int n) { return u"Round "_s + n_(n) + u" • cards you missed"_s; }
QString AppStringsEn::revisitCards(int n) { return u"Revisit "_s + n_(n) + u" "_s + plural(n, "card", "cards"); }
QString AppStringsEn::cardsKnownSome(int known, int toRevisit) {
  return n_(known) + u" known, "_s + n_(toRevisit) + u" to revisit."_s;
}
QString AppStringsEn::cardsKnownAll(int known, int total) {
  return n_(known) + u" of "_s + n_(total) + u" cards known. Come back tomorrow to keep them fresh."_s;
}
QString AppStringsEn::notice(int n, const QString& text) { return u"Notice "_s + n_(n) + u" "_s + text; }
QString AppStringsEn::somethingGood(int n) { return n_(n) + u". Something good…"_s; }
QString AppStringsEn::iAmAndIHave(const QString& first, const QString& second, const QString& third) {
  return u"I am "_s + first + u", "_s + second + u" and "_s + third +
         u". I have handled hard things before, and I can handle this exam."_s;
}
QString AppStringsEn::pickedOfThree(int n) { return u"You’ve picked "_s + n_(n) + u" of 3."_s; }
QString AppStringsEn::examLine(const QString& course, const QString& date, int days) {
  const QString left = days == 0 ? u"today"_s : n_(days) + u" "_s + plural(days, "day", "days") + u" to go"_s;
  return course + u": "_s + date + u" ("_s + left + u")"_s;
}
QString AppStringsEn::examTodayGoodLuck(const QString& course) { return course + u" exam today. Good luck!"_s; }
QString AppStringsEn::planLeftAfterWeek(int n, int minutes) {
  return n_(n) + u" more "_s + plural(n, "thing", "things") + u" (about "_s + n_(minutes) +
         u" min) are left after this week."_s;
}
QString AppStringsEn::planDaySummary(int n, int minutes) {
  return n_(n) + u" "_s + plural(n, "thing", "things") + u" • about "_s + n_(minutes) + u" min"_s;
}
QString AppStringsEn::planTaskLine(const QString& kind, int questions, int minutes) {
  const QString q = questions >= 1 ? n_(questions) + u" questions • "_s : QString();
  return kind + u" • "_s + q + n_(minutes) + u" min"_s;
}

QString AppStringsEn::packTopperAdds(int n, const QString& price) {
  return u"Topper adds "_s + n_(n) + u" extras for "_s + price;
}
QString AppStringsEn::packTopperMore(const QString& price, int n) {
  return price + u" more than Hustler for "_s + n_(n) + u" extras"_s;
}
QString AppStringsEn::packBundleFrom(const QString& price) { return u"Bundles from "_s + price; }
QString AppStringsEn::packOpensIn(const QString& time) { return u"Opens in "_s + time; }
QString AppStringsEn::packUnlocksUnits(const QString& list) { return u"Unlocks units "_s + list; }
QString AppStringsEn::bundleYouSave(const QString& amount) { return u"You save "_s + amount; }
QString AppStringsEn::bundlePickMore(int n) { return u"Pick "_s + n_(n) + u" more subjects"_s; }
QString AppStringsEn::bundleAddOne(const QString& name) { return u"Add one more subject: "_s + name; }
QString AppStringsEn::bundleAboutEach(const QString& price) { return u"≈ "_s + price + u" each"_s; }
QString AppStringsEn::bundleEach(const QString& price) { return price + u" each"_s; }
QString AppStringsEn::bundlePicked(int picked, int total) { return n_(picked) + u" of "_s + n_(total) + u" picked"_s; }
QString AppStringsEn::bundleSaveBody(const QString& amount) {
  return u"That’s "_s + amount + u", for the same content as buying one at a time."_s;
}
QString AppStringsEn::bundleSaveTitle(int n, const QString& amount) {
  return u"Take "_s + n_(n) + u" and keep "_s + amount + u" in your pocket"_s;
}
QString AppStringsEn::bundleSubjects(int n) { return n_(n) + u" subjects"_s; }
QString AppStringsEn::programBlurb(int n) {
  return n_(n) + u" "_s + plural(n, "course", "courses") + u" in this program."_s;
}
// The same wording for every count, one included.
QString AppStringsEn::youBustedBugs(int n) { return u"You busted "_s + n_(n) + u" bugs."_s; }

}  // namespace velmora
