// Reading the server's JSON by hand, writing request bodies, and ids as path segments.
#include "app/core/error/exceptions.h"
#include "app/core/utils/json_parse.h"
#include "app/core/utils/json_read.h"
#include "app/core/utils/json_write.h"
#include "app/core/utils/path_segment.h"

#include <QtTest>

#include <optional>

using namespace velmora;
namespace tst_json_helpers {

namespace j = velmora::json;

namespace {
// Uses the general-purpose parser, not j::parse, so the tests of the readers do not depend on the
// answer parser.
Json parse(const char* text) { return Json::parse(text); }

// Only a TypeError counts as the expected refusal. A read that returns gives false, and an
// exception of another type leaves the helper uncaught, so neither can pass for a TypeError.
template <class F>
bool failsWithTypeError(F read) {
  try {
    read();
  } catch (const TypeError&) {
    return true;
  }
  return false;
}
}  // namespace

// Qt Test calls a slot's `_data` partner first and then runs the slot once for each row it added.
// The parsing and nesting tests exercise j::parse; the reader tests build their input with
// Json::parse and check what each j:: function accepts, replaces by a default or refuses.
class TestJsonHelpers : public QObject {
  Q_OBJECT

 private slots:
  // The answer parser must agree with the general-purpose parser on what is JSON and what it
  // means (type, value and member order), and refuse what that parser refuses.
  void parsingAgreesWithTheReferenceParser_data() {
    QTest::addColumn<QByteArray>("text");
    // No row states its outcome: the reference parser decides it at run time, and the "refused"
    // mark only sorts the list. The long integers sit on the edges of the 64-bit types:
    // 18446744073709551615 still fits an unsigned one, the next number does not and becomes
    // floating point. 1e-400 underflows and is accepted, while 1e400 overflows and is refused.
    const char* texts[] = {
        "0", "-0", "2", "-17", "2.0", "2.5e3", "1E-2", "1e-400", "18446744073709551615", "18446744073709551616",
        "-9223372036854775808", "-9223372036854775809", "123456789012345678901234567890", "true", "false", "null",
        "\"\"", "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"", "\"\\u00e9\\u20ac\\ud83d\\ude00\"",
        "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"", " \t\r\n[ 1 , [ ] , { } , {\"a\" : [null]} ] \n",
        "{\"b\":1,\"a\":2,\"b\":3}", "[1,2,3]",
        // refused
        "", " ", "01", "1.", ".5", "+1", "-", "1e", "1e+", "0x10", "NaN", "Infinity", "1e400", "tru", "nul", "[1,]",
        "[1 2]", "{\"a\":1,}", "{a:1}", "{\"a\" 1}", "{\"a\":}", "[", "{", "\"abc", "\"a\nb\"", "\"\\x\"", "\"\\u12\"",
        "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\xff\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"", "\"\xe2\x82\"", "1 2", "[1] x", "\xef\xbb\xbf{}"};
    // The text doubles as the row name. It is read as a C string, so a text holding a NUL byte
    // could not be listed this way.
    for (const char* t : texts) QTest::newRow(t) << QByteArray(t);
  }
  void parsingAgreesWithTheReferenceParser() {
    QFETCH(QByteArray, text);
    // Stays empty when the reference throws, which is how a refusal is remembered for the
    // comparison.
    std::optional<Json> expected;
    try {
      expected = Json::parse(text.constBegin(), text.constEnd());
    } catch (const nlohmann::json::exception&) {
    }
    // The reference skips a leading byte-order mark; answers never carry one, and we refuse it.
    if (text.startsWith("\xef\xbb\xbf")) expected.reset();
    try {
      // Agreement is checked both ways: a value returned here needs an expected one, and a
      // FormatException needs there to be none.
      const Json got = j::parse(text);
      QVERIFY2(expected, "accepted what the reference refuses");
      // The dumps show differences in value, member order and the treatment of the repeated key
      // "b".
      QCOMPARE(QByteArray::fromStdString(got.dump()), QByteArray::fromStdString(expected->dump()));
      // Needed beside the dump: a signed and an unsigned 2 both print as "2" yet have different
      // types.
      QCOMPARE(got.type(), expected->type());
    } catch (const FormatException& e) {
      QVERIFY2(!expected, qPrintable("refused valid JSON: " + e.text()));
    }
  }

  void deepNestingIsRefusedNotACrash() {
    // Without a depth limit, a parser that recurses for each bracket would run out of stack here.
    // Together with the 500 levels accepted below, this puts the limit somewhere from 500 up to
    // 100000.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    bool refused = false;
    try {
      j::parse(deep);
    } catch (const FormatException&) {
      refused = true;
    }
    QVERIFY(refused);
    QVERIFY(j::parse(QByteArray(500, '[') + QByteArray(500, ']')).is_array());
  }

  // The text depends on the number's stored type, not only its value: 2 gives "2" but 2.0 keeps
  // its ".0". Floating-point values are written out in full at 1e20 and at 0.000001, and with an
  // exponent at 1e21 and at 1.5e-7. Strings lose their quotes, inside lists and objects too.
  void textForms_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    QTest::newRow("string") << QByteArray(R"("a b")") << "a b";
    QTest::newRow("integer") << QByteArray("2") << "2";
    QTest::newRow("negative integer") << QByteArray("-17") << "-17";
    QTest::newRow("whole fraction") << QByteArray("2.0") << "2.0";
    QTest::newRow("fraction") << QByteArray("2.5") << "2.5";
    QTest::newRow("exponent reads as a fraction") << QByteArray("1e3") << "1000.0";
    QTest::newRow("big") << QByteArray("1e21") << "1e+21";
    QTest::newRow("below big") << QByteArray("1e20") << "100000000000000000000.0";
    QTest::newRow("small") << QByteArray("0.000001") << "0.000001";
    QTest::newRow("tiny") << QByteArray("1.5e-7") << "1.5e-7";
    QTest::newRow("shortest digits") << QByteArray("0.1") << "0.1";
    QTest::newRow("true") << QByteArray("true") << "true";
    QTest::newRow("null") << QByteArray("null") << "null";
    QTest::newRow("list") << QByteArray(R"([1,"a",null])") << "[1, a, null]";
    QTest::newRow("object") << QByteArray(R"({"k":1.5,"j":"v"})") << "{k: 1.5, j: v}";
  }
  void textForms() {
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    QCOMPARE(j::textOf(Json::parse(json.toStdString())), text);
  }

  // The rows tell this rule from its neighbours: rounding half to even would turn 0.5 into 0 and
  // -2.5 into -2, and adding 0.5 then rounding down would also give -2.
  void roundingIsHalfAwayFromZero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("49.5") << 49.5 << qint64(50);
    QTest::newRow("299.4") << 299.4 << qint64(299);
    QTest::newRow("-2.5") << -2.5 << qint64(-3);
    QTest::newRow("0.5") << 0.5 << qint64(1);
    QTest::newRow("-0.4") << -0.4 << qint64(0);
  }
  void roundingIsHalfAwayFromZero() {
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(j::roundHalfAway(value), rounded);
    // The double braces make an object with the single member "n", so the same rule is checked
    // through a member lookup.
    QCOMPARE(j::requireRounded(Json{{"n", value}}, "n"), rounded);
  }

  void membersOfTheWrongKindFailTheRead() {
    const Json o = parse(R"({"s":"x","i":3,"f":2.0,"b":true,"n":null,"l":[],"o":{}})");
    QCOMPARE(j::requireString(o, "s"), QString("x"));
    QCOMPARE(j::requireInt(o, "i"), qint64(3));
    QCOMPARE(j::requireRounded(o, "f"), qint64(2));
    // An integer is accepted where a double is asked for, but not the other way round: requireInt
    // refuses 2.0 below.
    QCOMPARE(j::requireDouble(o, "i"), 3.0);
    QVERIFY(j::requireList(o, "l").empty());
    QVERIFY(j::requireObject(o, "o").empty());

    // For a required member, missing, null and the wrong kind all end in the same TypeError.
    QVERIFY(failsWithTypeError([&] { j::requireString(o, "missing"); }));
    QVERIFY(failsWithTypeError([&] { j::requireString(o, "n"); }));
    QVERIFY(failsWithTypeError([&] { j::requireString(o, "i"); }));
    QVERIFY(failsWithTypeError([&] { j::requireInt(o, "f"); }));  // a fraction is not an integer
    QVERIFY(failsWithTypeError([&] { j::requireRounded(o, "s"); }));
    QVERIFY(failsWithTypeError([&] { j::requireList(o, "o"); }));
    QVERIFY(failsWithTypeError([&] { j::requireObject(o, "l"); }));
    QVERIFY(failsWithTypeError([&] { j::requireString(parse("[1]"), "s"); }));  // not an object at all
    // 1e300 is far outside the range of qint64, where a plain conversion would be undefined, so it
    // has to be refused before converting.
    QVERIFY(failsWithTypeError([&] { j::roundHalfAway(1e300); }));
  }

  // Missing and null count as "not given" and yield none or the fallback. A member that is there
  // with the wrong kind still throws: the text "1" is not read as a number.
  void optionalMembers() {
    const Json o = parse(R"({"n":null,"p":49.5,"s":"t","x":"1","tag":5})");
    QCOMPARE(j::roundedOrNone(o, "p"), std::optional<qint64>(50));
    QCOMPARE(j::roundedOrNone(o, "n"), std::nullopt);
    QCOMPARE(j::roundedOrNone(o, "missing"), std::nullopt);
    QCOMPARE(j::roundedOr(o, "n", 7), qint64(7));
    QVERIFY(failsWithTypeError([&] { j::roundedOrNone(o, "x"); }));
    QCOMPARE(j::stringOrNone(o, "s"), std::optional<QString>("t"));
    QCOMPARE(j::stringOrNone(o, "n"), std::nullopt);
    QVERIFY(failsWithTypeError([&] { j::stringOrNone(o, "tag"); }));

    // asText has no notion of absence: a missing member reads as the word "null", just like a JSON
    // null. textOr is the one that puts a default in place of both.
    QCOMPARE(j::asText(o, "missing"), QString("null"));
    QCOMPARE(j::asText(o, "n"), QString("null"));
    QCOMPARE(j::asText(o, "tag"), QString("5"));
    QCOMPARE(j::textOr(o, "missing", "d"), QString("d"));
    QCOMPARE(j::textOr(o, "n", "d"), QString("d"));
    QCOMPARE(j::textOr(o, "p"), QString("49.5"));
  }

  void maybeFlagsPresenceAndTextLists() {
    const Json o = parse(R"({"t":true,"f":false,"n":null,"s":"true","l":["a",2,2.5,null,true],"e":[]})");
    QCOMPARE(j::boolOrNone(o, "t"), std::optional<bool>(true));
    QCOMPARE(j::boolOrNone(o, "f"), std::optional<bool>(false));
    QCOMPARE(j::boolOrNone(o, "n"), std::nullopt);
    QCOMPARE(j::boolOrNone(o, "missing"), std::nullopt);
    // The text "true" throws here, whereas j::flag reads the same member as false.
    QVERIFY(failsWithTypeError([&] { j::boolOrNone(o, "s"); }));

    // Present means there with any value but null, false included.
    QVERIFY(j::present(o, "f") && j::present(o, "e") && !j::present(o, "n") && !j::present(o, "missing"));

    // Elements are turned into text one by one rather than refused: 2 becomes "2" and null becomes
    // the word "null".
    QCOMPARE(j::requireTexts(o, "l"), QStringList({"a", "2", "2.5", "null", "true"}));
    QCOMPARE(j::textsOr(o, "e"), QStringList());
    QCOMPARE(j::textsOr(o, "n"), QStringList());
    QCOMPARE(j::textsOr(o, "missing"), QStringList());
    // The two list readers differ only on absence: textsOr gives an empty list for missing or
    // null, requireTexts throws. A string in place of the list is refused by textsOr as well.
    QVERIFY(failsWithTypeError([&] { j::requireTexts(o, "missing"); }));
    QVERIFY(failsWithTypeError([&] { j::textsOr(o, "s"); }));
  }

  void flagsAreTrueOnlyForJsonTrue_data() {
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << QByteArray(R"({"f":true})") << true;
    QTest::newRow("text true") << QByteArray(R"({"f":"true"})") << false;
    QTest::newRow("one") << QByteArray(R"({"f":1})") << false;
    QTest::newRow("null") << QByteArray(R"({"f":null})") << false;
    QTest::newRow("missing") << QByteArray("{}") << false;
  }
  // Anything but a JSON true gives false without an error, so a caller cannot tell a missing flag
  // from a malformed one.
  void flagsAreTrueOnlyForJsonTrue() {
    QFETCH(QByteArray, object);
    QFETCH(bool, value);
    QCOMPARE(j::flag(Json::parse(object.toStdString()), "f"), value);
  }

  void listsOfObjects() {
    QCOMPARE(j::listOfObjects(parse("null")).size(), size_t(0));
    QCOMPARE(j::listOfObjectsAt(parse("{}"), "items").size(), size_t(0));
    QCOMPARE(j::listOfObjectsAt(parse(R"({"items":null})"), "items").size(), size_t(0));
    // Named rather than passed as a temporary, because the elements read further down are pointers
    // into it and must not outlive it.
    const Json answer = parse(R"({"items":[{"id":"a"},{"id":"b"}]})");
    const auto items = j::listOfObjectsAt(answer, "items");  // points into `answer`
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(j::requireString(*items[1], "id"), QString("b"));
    // One element that is not an object fails the whole list; it is not skipped. A lone object is
    // not taken for a list of one either.
    QVERIFY(failsWithTypeError([] { j::listOfObjects(parse(R"([{"id":1},2])")); }));
    QVERIFY(failsWithTypeError([] { j::listOfObjects(parse(R"({"id":1})")); }));
  }

  void bodiesKeepOrderAndNumberForms() {
    // Members go in as z, a, big and must come out in that order, not sorted. The inner braces
    // become a list because their elements are not key and value pairs.
    const Json body = {{"z", 1}, {"a", 2.0}, {"big", 1e21}, {"name", "R\u00e9 \"q\"/"}, {"l", {true, nullptr}}};
    QCOMPARE(j::write(body),
             QByteArray("{\"z\":1,\"a\":2.0,\"big\":1e+21,\"name\":\"R\xc3\xa9 \\\"q\\\"/\",\"l\":[true,null]}"));
    // Reading the text back has to give an equal value, so the written forms lose nothing.
    QCOMPARE(Json::parse(j::write(body).toStdString()), body);
  }

  // A slash becomes %2F, so an id cannot add a segment to the path. The percent sign is itself
  // escaped as %25, or a decoder would read it as the start of an escape. Non-ASCII characters are
  // escaped byte by byte in UTF-8.
  void idsBecomeOneSegment_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("segment");
    QTest::newRow("plain") << "c-1_a.b~"
                           << "c-1_a.b~";
    QTest::newRow("slash") << "a/b"
                           << "a%2Fb";
    QTest::newRow("dot dot inside") << "../x"
                                    << "..%2Fx";
    QTest::newRow("query and fragment") << "a?b#c"
                                        << "a%3Fb%23c";
    QTest::newRow("space and percent") << "a b%"
                                       << "a%20b%25";
    QTest::newRow("non-ASCII") << QString::fromUtf8("é") << "%C3%A9";
  }
  void idsBecomeOneSegment() {
    QFETCH(QString, id);
    QFETCH(QString, segment);
    QCOMPARE(pathSegment(id), segment);
  }

  void idsThatNameAnotherPathAreRefused() {
    // Escaping cannot help with these: dots are left as they are, and "." and ".." have a meaning
    // of their own in a path, while an empty id leaves no segment at all. "../x" is accepted
    // because its slash is escaped.
    for (const QString& id : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
      bool refused = false;
      try {
        pathSegment(id);
      } catch (const ArgumentError&) {
        refused = true;
      }
      QVERIFY2(refused, qPrintable(id));
    }
  }
};

QTEST_GUILESS_MAIN(TestJsonHelpers)

}  // namespace tst_json_helpers

#include "tst_json_helpers.moc"
