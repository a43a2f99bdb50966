/*
 * Builds the Telugu texts that carry a value, with the same stateless joining of literals and
 * arguments as the Hindi builders. Word order and plurals are decided per language, so the two
 * sets match in their parameters but not in how the pieces are arranged. Nouns that change with
 * the count are passed to plural in both forms, singular first. A change to the shared list of
 * builders needs a matching definition here.
 */
#include "app/core/strings/app_strings_te.h"
#include "app/core/strings/app_strings_format.h"

namespace velmora {

using namespace Qt::StringLiterals;

using strings_format::n_;
using strings_format::plural;

QString AppStringsTe::revokeDevice(int used, int max) {
  return u"డివైస్ తొలగించండి ("_s + n_(used) + u"/"_s + n_(max) + u")"_s;
}
QString AppStringsTe::mudraCount(int n) { return n_(n) + u" "_s + plural(n, "ముద్ర", "ముద్రలు"); }
QString AppStringsTe::mudras(int n) { return u"+"_s + n_(n) + u" ముద్రలు"_s; }
QString AppStringsTe::mudrasApplied(int n) { return u"("_s + n_(n) + u" ముద్రలు అప్లై అయ్యాయి)"_s; }
QString AppStringsTe::discountApplied(int n) { return u"("_s + n_(n) + u"% డిస్కౌంట్ అప్లై అయింది)"_s; }
QString AppStringsTe::youNeedMoreMudrasTo(int n) {
  return u"దీన్ని అన్‌లాక్ చేయడానికి మీకు ఇంకా "_s +
         n_(n) + u" ముద్రలు కావాలి."_s;
}
QString AppStringsTe::completed(int n) { return n_(n) + u"% పూర్తయింది"_s; }
QString AppStringsTe::reviews(int n) { return n_(n) + u" సమీక్షలు"_s; }
// Telugu has separate words for one course and several, so the count chooses the noun, where the
// Hindi text uses a single word.
QString AppStringsTe::courseCount(int n) { return n_(n) + u" "_s + plural(n, "కోర్సు", "కోర్సులు"); }
QString AppStringsTe::questionsCount(int n) { return n_(n) + u" "_s + plural(n, "ప్రశ్న", "ప్రశ్నలు"); }
// The total leads, as in Hindi: right 7 and total 10 read "10 లో 7 సరైనవి".
QString AppStringsTe::correctOf(int right, int total) { return n_(total) + u" లో "_s + n_(right) + u" సరైనవి"_s; }
QString AppStringsTe::ofRightAttempt(int right, int total, int attempt) {
  return n_(total) + u" లో "_s + n_(right) + u" సరైనవి • ప్రయత్నం "_s + n_(attempt);
}
QString AppStringsTe::unit(int n) { return u"యూనిట్ "_s + n_(n); }
QString AppStringsTe::semesterN(const QString& n) { return u"సెమిస్టర్ "_s + n; }
QString AppStringsTe::semester2(int n) { return u"సెమిస్టర్ "_s + n_(n); }
QString AppStringsTe::paymentId(const QString& id) { return u"చెల్లింపు ID: "_s + id; }
QString AppStringsTe::errorCode(const QString& code) { return u"ఎర్రర్ కోడ్: "_s + code; }
QString AppStringsTe::goToNotesPage(const QString& page) {
  return u"నోట్స్‌కు వెళ్లండి, పేజీ "_s + page;
}
QString AppStringsTe::weCanTDraw(const QString& name) { return u"దీన్ని గీయలేకపోయాం: \""_s + name + u"\""_s; }
// The case ending "కి" stands apart after the closing quote, so the query itself is never altered
// to fit the grammar.
QString AppStringsTe::noCourseMatches(const QString& query) { return u"\""_s + query + u"\" కి సరిపోయే కోర్సు ఏదీ లేదు."_s; }
// The full stop is added here, so text should come without one.
QString AppStringsTe::youRePreRegistered(const QString& text) { return u"మీరు ప్రీ-రిజిస్టర్ అయ్యారు. "_s + text + u"."_s; }
// The opposite of youRePreRegistered: text leads and must bring its own end mark, since only a
// space separates it from the next sentence.
QString AppStringsTe::theRestIsReservedFor(const QString& text) {
  return text + u" మిగతా భాగం Sessional 1 కోసం కేటాయించబడింది."_s;
}
QString AppStringsTe::theRestIsReservedForSessional2(const QString& text) {
  return text + u" మిగతా భాగం Sessional 2 కోసం కేటాయించబడింది."_s;
}
QString AppStringsTe::flashcard(const QString& text) {
  return u"ఫ్లాష్‌కార్డ్ • "_s + text;
}
QString AppStringsTe::importantQuestion(const QString& text) { return u"ముఖ్యమైన ప్రశ్న • "_s + text; }
QString AppStringsTe::hint(const QString& text) { return u"సూచన: "_s + text; }
// The total of 7 is fixed in the literal and has to agree with the Hindi text.
QString AppStringsTe::roundOf(int n) { return u"రౌండ్ "_s + n_(n) + u" / 7"_s; }
QString AppStringsTe::roundCardsYouMissed(int n) { return u"రౌండ్ "_s + n_(n) + u": మీరు మిస్ అయిన కార్డులు"_s; }
QString AppStringsTe::revisitCards(int n) { return n_(n) + u" "_s + plural(n, "కార్డు", "కార్డులు") + u" మళ్లీ చూడండి"_s; }
QString AppStringsTe::cardsKnownSome(int known, int toRevisit) {
  return n_(known) + u" తెలుసు, "_s + n_(toRevisit) + u" మళ్లీ చూడాలి."_s;
}
QString AppStringsTe::cardsKnownAll(int known, int total) {
  return n_(total) + u" లో "_s + n_(known) + u" కార్డులు తెలుసు. అవి గుర్తుండేలా రేపు మళ్లీ రండి."_s;
}
QString AppStringsTe::notice(int n, const QString& text) { return u"గమనించండి: "_s + n_(n) + u" "_s + text; }
QString AppStringsTe::somethingGood(int n) { return n_(n) + u". ఏదో మంచి విషయం…"_s; }
// No verb follows the third fragment, only a full stop, so the fragments must complete the
// statement about "నేను" by themselves. The Hindi sentence closes with a verb instead, so
// fragments written for one language do not fit the other.
QString AppStringsTe::iAmAndIHave(const QString& first, const QString& second, const QString& third) {
  return u"నేను "_s + first + u", "_s + second + u" మరియు "_s + third +
         u". ఇంతకు ముందు కష్టమైనవి ఎదుర్కొన్నాను, ఈ పరీక్షను కూడా ఎదుర్కోగలను."_s;
}
QString AppStringsTe::pickedOfThree(int n) { return u"మీరు 3 లో "_s + n_(n) + u" ఎంచుకున్నారు."_s; }
QString AppStringsTe::examLine(const QString& course, const QString& date, int days) {
  // The + operators bind tighter than the conditional, so "ఇంకా" and the day noun belong only to
  // the counted case. Zero gives "ఈరోజు", while 5 gives "ఇంకా 5 రోజులు".
  const QString left = days == 0 ? u"ఈరోజు"_s : u"ఇంకా "_s + n_(days) + u" "_s + plural(days, "రోజు", "రోజులు");
  return course + u": "_s + date + u" ("_s + left + u")"_s;
}
QString AppStringsTe::examTodayGoodLuck(const QString& course) { return u"ఈరోజు "_s + course + u" పరీక్ష. ఆల్ ది బెస్ట్!"_s; }
// Only the task noun varies with its count; the minutes use the short form "నిమి", which stays the
// same for any number.
QString AppStringsTe::planLeftAfterWeek(int n, int minutes) {
  return u"ఈ వారం తర్వాత ఇంకా "_s + n_(n) + u" "_s + plural(n, "పని", "పనులు") + u" (సుమారు "_s + n_(minutes) +
         u" నిమి) మిగిలి ఉన్నాయి."_s;
}
QString AppStringsTe::planDaySummary(int n, int minutes) {
  return n_(n) + u" "_s + plural(n, "పని", "పనులు") + u", సుమారు "_s + n_(minutes) + u" నిమి"_s;
}
QString AppStringsTe::planTaskLine(const QString& kind, int questions, int minutes) {
  // Below one question the count and its bullet are both left out. With 10 questions and 20
  // minutes the second line is "10 ప్రశ్నలు • 20 నిమి"; with 0 it is "20 నిమి".
  const QString q = questions >= 1 ? n_(questions) + u" ప్రశ్నలు • "_s : QString();
  return kind + u"\n"_s + q + n_(minutes) + u" నిమి"_s;
}

}  // namespace velmora
