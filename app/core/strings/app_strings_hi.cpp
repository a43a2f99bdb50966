/*
 * Builds the Hindi texts that carry a value by joining fixed Hindi pieces around the arguments.
 * The methods are static and share no state, so a result depends only on what is passed in.
 * Integers go through n_ before they are joined, while QString arguments are inserted as received,
 * without trimming or a check for empty text. Spaces and punctuation live inside the literals, so
 * an edit to a piece must keep its leading or trailing space.
 */
#include "app/core/strings/app_strings_hi.h"
#include "app/core/strings/app_strings_format.h"

namespace velmora {

using namespace Qt::StringLiterals;

using strings_format::n_;
using strings_format::plural;

QString AppStringsHi::revokeDevice(int used, int max) {
  return u"डिवाइस हटाएं ("_s + n_(used) + u"/"_s + n_(max) + u")"_s;
}
QString AppStringsHi::mudraCount(int n) { return n_(n) + u" "_s + plural(n, "मुद्रा", "मुद्राएं"); }
QString AppStringsHi::mudras(int n) { return u"+"_s + n_(n) + u" मुद्राएं"_s; }
QString AppStringsHi::mudrasApplied(int n) { return u"("_s + n_(n) + u" मुद्राएं लागू की गईं)"_s; }
// n is already a percentage: 20 is shown as 20%, and nothing is scaled or clamped here.
QString AppStringsHi::discountApplied(int n) { return u"("_s + n_(n) + u"% की छूट लागू की गई)"_s; }
// n is the number still missing, not the full price; the caller does the subtraction.
QString AppStringsHi::youNeedMoreMudrasTo(int n) {
  return u"इसे अनलॉक करने के लिए आपको "_s + n_(n) + u" और मुद्राएं चाहिए।"_s;
}
QString AppStringsHi::completed(int n) { return n_(n) + u"% पूरा"_s; }
QString AppStringsHi::reviews(int n) { return n_(n) + u" समीक्षाएं (reviews)"_s; }
// Hindi uses one word for one and for many courses or questions.
QString AppStringsHi::courseCount(int n) { return n_(n) + u" कोर्स"_s; }
QString AppStringsHi::questionsCount(int n) { return n_(n) + u" प्रश्न"_s; }
// Hindi puts the total first, so the text reverses the parameter order: right 7 and total 10 read
// "10 में से 7 सही".
QString AppStringsHi::correctOf(int right, int total) { return n_(total) + u" में से "_s + n_(right) + u" सही"_s; }
// The attempt is printed as passed, so callers count from one if the first try is to show as 1.
QString AppStringsHi::ofRightAttempt(int right, int total, int attempt) {
  return n_(total) + u" में से "_s + n_(right) + u" सही • प्रयास "_s + n_(attempt);
}
QString AppStringsHi::unit(int n) { return u"यूनिट "_s + n_(n); }
QString AppStringsHi::semesterN(const QString& n) { return u"सेमेस्टर "_s + n; }
// Gives the same phrase as semesterN, but for an integer, which therefore goes through n_.
QString AppStringsHi::semester2(int n) { return u"सेमेस्टर "_s + n_(n); }
QString AppStringsHi::paymentId(const QString& id) { return u"पेमेंट ID: "_s + id; }
QString AppStringsHi::errorCode(const QString& code) { return u"एरर कोड: "_s + code; }
QString AppStringsHi::goToNotesPage(const QString& page) { return u"नोट्स पर जाएं, पेज "_s + page; }
QString AppStringsHi::weCanTDraw(const QString& name) { return u"यह नहीं बन सका: \""_s + name + u"\""_s; }
QString AppStringsHi::noCourseMatches(const QString& query) {
  return u"\""_s + query + u"\" से कोई कोर्स मेल नहीं खाता।"_s;
}
// Holds no Hindi words, which is why another language can share it. The line break is added even
// when tag is empty.
QString AppStringsHi::subtitleWithTag(const QString& subtitle, const QString& tag) { return subtitle + u"\n"_s + tag; }
// The closing danda is added here, so text should arrive without its own end mark.
QString AppStringsHi::youRePreRegistered(const QString& text) {
  return u"आपका प्री-रजिस्ट्रेशन हो गया है। "_s + text + u"।"_s;
}
// Here text comes first and gets no punctuation added, so it must already end as a sentence.
QString AppStringsHi::theRestIsReservedFor(const QString& text) {
  return text + u" बाकी हिस्सा Sessional 1 के लिए रखा गया है।"_s;
}
QString AppStringsHi::theRestIsReservedForSessional2(const QString& text) {
  return text + u" बाकी हिस्सा Sessional 2 के लिए रखा गया है।"_s;
}
QString AppStringsHi::flashcard(const QString& text) { return u"फ़्लैशकार्ड • "_s + text; }
QString AppStringsHi::importantQuestion(const QString& text) { return u"महत्वपूर्ण प्रश्न • "_s + text; }
QString AppStringsHi::hint(const QString& text) { return u"संकेत (Hint): "_s + text; }
// The 7 is part of the literal; a different number of rounds means editing this text in each
// language.
QString AppStringsHi::roundOf(int n) { return u"राउंड "_s + n_(n) + u" / 7"_s; }
QString AppStringsHi::roundCardsYouMissed(int n) { return u"राउंड "_s + n_(n) + u": छूटे हुए कार्ड"_s; }
QString AppStringsHi::revisitCards(int n) { return n_(n) + u" "_s + plural(n, "कार्ड", "कार्ड्स") + u" दोबारा देखें"_s; }
QString AppStringsHi::cardsKnownSome(int known, int toRevisit) {
  return n_(known) + u" याद हैं, "_s + n_(toRevisit) + u" दोबारा देखने हैं।"_s;
}
QString AppStringsHi::cardsKnownAll(int known, int total) {
  return n_(total) + u" में से "_s + n_(known) + u" कार्ड याद हैं। इन्हें ताज़ा रखने के लिए कल फिर आएं।"_s;
}
QString AppStringsHi::notice(int n, const QString& text) { return u"ध्यान दें: "_s + n_(n) + u" "_s + text; }
QString AppStringsHi::somethingGood(int n) { return n_(n) + u". कुछ अच्छा…"_s; }
// The three fragments sit between "मैं" and the closing "हूं", so each has to read correctly
// before that verb.
QString AppStringsHi::iAmAndIHave(const QString& first, const QString& second, const QString& third) {
  return u"मैं "_s + first + u", "_s + second + u" और "_s + third +
         u" हूं। मैंने पहले भी मुश्किल चीज़ें संभाली हैं, और यह परीक्षा भी संभाल लूंगा।"_s;
}
QString AppStringsHi::pickedOfThree(int n) { return u"आपने 3 में से "_s + n_(n) + u" चुने हैं।"_s; }
QString AppStringsHi::examLine(const QString& course, const QString& date, int days) {
  // Zero days becomes "आज" instead of a count; 5 gives "5 दिन बाकी". A negative value would be
  // printed as a count too, so days should be zero or more.
  const QString left = days == 0 ? u"आज"_s : n_(days) + u" दिन बाकी"_s;
  return course + u": "_s + date + u" ("_s + left + u")"_s;
}
QString AppStringsHi::examTodayGoodLuck(const QString& course) {
  return u"आज "_s + course + u" की परीक्षा है। शुभकामनाएं!"_s;
}
QString AppStringsHi::planLeftAfterWeek(int n, int minutes) {
  return u"इस हफ़्ते के बाद "_s + n_(n) + u" और काम (लगभग "_s + n_(minutes) + u" मिनट) बाकी हैं।"_s;
}
QString AppStringsHi::planDaySummary(int n, int minutes) { return n_(n) + u" काम, लगभग "_s + n_(minutes) + u" मिनट"_s; }
QString AppStringsHi::planTaskLine(const QString& kind, int questions, int minutes) {
  // The bullet belongs to the optional part, so it disappears together with the question count.
  // With 10 questions and 20 minutes the second line is "10 प्रश्न • 20 मिनट"; with 0 questions it
  // is just "20 मिनट".
  const QString q = questions >= 1 ? n_(questions) + u" प्रश्न • "_s : QString();
  return kind + u"\n"_s + q + n_(minutes) + u" मिनट"_s;
}

}  // namespace velmora
