// The packages service: its readers member by member (defaults, rounding, what fails the whole
// answer), the shared price map, `canBuy`, promotion boxes and colours, and every call on the wire.
#include "app/core/error/exceptions.h"
#include "app/core/network/api_exception.h"
#include "app/features/packages/data/packages_api.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;

namespace {

// JSON written with single quotes (moc misreads raw strings).
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

// Tells three outcomes apart: an empty string when the read succeeds, the error's own text for a
// TypeError, and "other" for anything else thrown. A TypeError without text would look like
// success, so the readers' errors need one.
template <class F>
QString failureOf(F read) {
  try {
    read();
  } catch (const TypeError& e) {
    return e.text();
  } catch (...) {
    return QStringLiteral("other");
  }
  return QString();
}

}  // namespace

class TestPackagesData : public QObject {
  Q_OBJECT

 private slots:
  // The first option is nearly full and the second nearly empty, which shows values and defaults
  // side by side. Numbers are rounded to whole ones with halves going up: tier 2.5 to 3, price
  // 998.5 to 999, 1249.5 to 1250. An unknown member such as 'extra' is ignored.
  void coursePackagesAreReadMemberByMember() {
    const CoursePackages p = packages_json::coursePackagesAnswer(
        jsonOf("{'course_id': 'c1', 'owned_tier': 2.5, 'sessional': 'both', 'extra': 1,"
               " 'packages': [{'key': 'topper', 'tier': 3, 'price': 998.5, 'list_price': null, 'owned': false,"
               "               'features': [1, 'Notes'], 'available_from': '2026-12-20T10:00:00Z'},"
               "              {'key': 'hustler', 'available': null, 'available_from': 'soon'}],"
               " 'bundle': {'topper_prices': {'2': 899.6, '3': 1249.5}}}"));
    QCOMPARE(p.courseId, "c1");
    QCOMPARE(p.ownedTier, 3);
    QCOMPARE(p.sessional, std::optional<QString>("both"));
    QCOMPARE(p.options.size(), 2);
    const PackageOption& t = p.options[0];
    QCOMPARE(t.tier, std::optional<qint64>(3));
    QCOMPARE(t.price, 999);
    QVERIFY(!t.listPrice);
    QCOMPARE(t.owned, std::optional<bool>(false));
    // Entries that are not text are turned into text instead of failing the list: 1 becomes "1".
    QCOMPARE(t.features, QStringList({"1", "Notes"}));
    // The expected time is converted from UTC in the same way, so the test holds in whatever time
    // zone it runs.
    QCOMPARE(*t.availableFrom, QDateTime(QDate(2026, 12, 20), QTime(10, 0), Qt::UTC).toLocalTime());
    // QDateTime compares moments in time, so a UTC value would pass the line above too. This check
    // proves that the reader converted it to local time.
    QCOMPARE(t.availableFrom->timeSpec(), Qt::LocalTime);
    const PackageOption& h = p.options[1];
    // A null 'available' counts as available, so an option is closed only when the server says so.
    QVERIFY(h.available);
    QVERIFY(!h.tier);
    QCOMPARE(h.price, 0);
    QVERIFY(!h.owned);
    // The text 'soon' is not a date. It is read as no date at all and does not fail the answer.
    QVERIFY(!h.availableFrom);
    QVERIFY(h.features.isEmpty());
    QVERIFY(p.bundle);
    QCOMPARE(p.bundle->topperPrices, PriceMap({{2, 900}, {3, 1250}}));
    QVERIFY(p.bundle->hustlerPrices.empty());
    // Without its flag the hint does not report hustler as available, the reverse of the default
    // for an option.
    QVERIFY(!p.bundle->hustlerAvailable);
    QCOMPARE(p.byKey("hustler")->key, "hustler");
    QVERIFY(!p.byKey("free"));
  }

  // A 'bundle' that is not an object means no hint, and the packages are still read. An empty
  // object is a hint whose members have their defaults, which is different from having none.
  void theBundleHintIsOptional_data() {
    QTest::addColumn<QByteArray>("bundle");
    QTest::addColumn<bool>("present");
    QTest::newRow("array") << QByteArray("[]") << false;
    QTest::newRow("null") << QByteArray("null") << false;
    QTest::newRow("text") << QByteArray("'x'") << false;
    QTest::newRow("empty object") << QByteArray("{}") << true;
  }
  void theBundleHintIsOptional() {
    QFETCH(QByteArray, bundle);
    QFETCH(bool, present);
    const QByteArray text = "{'course_id': 'c', 'packages': [], 'bundle': " + bundle + "}";
    const CoursePackages p = packages_json::coursePackagesAnswer(jsonOf(text.constData()));
    QCOMPARE(p.bundle.has_value(), present);
    if (present) QCOMPARE(*p.bundle, BundleHint{});
  }

  // The kind in each row picks the reader that gets the answer. Several rows are close to input
  // that is accepted: a missing price is 0 but the text '9' fails, and a null 'available' is true
  // but the number 1 fails.
  void malformedAnswersFailWhole_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("kind");
    QTest::newRow("not an object") << QByteArray("[]") << "packages";
    QTest::newRow("no course id") << QByteArray("{'packages': []}") << "packages";
    QTest::newRow("no packages") << QByteArray("{'course_id': 'c'}") << "packages";
    QTest::newRow("option not an object") << QByteArray("{'course_id': 'c', 'packages': [1]}") << "packages";
    QTest::newRow("option without key") << QByteArray("{'course_id': 'c', 'packages': [{}]}") << "packages";
    QTest::newRow("price as text") << QByteArray("{'course_id': 'c', 'packages': [{'key': 'k', 'price': '9'}]}")
                                   << "packages";
    QTest::newRow("available as 1") << QByteArray("{'course_id': 'c', 'packages': [{'key': 'k', 'available': 1}]}")
                                    << "packages";
    QTest::newRow("features as text") << QByteArray(
                                             "{'course_id': 'c', 'packages': [{'key': 'k', 'features': 'Notes'}]}")
                                      << "packages";
    // The sizes are JSON keys and so arrive as text. They must read as numbers: '2' is a size,
    // 'two' fails the whole answer, even though the hint around it is optional.
    QTest::newRow("size with letters")
        << QByteArray("{'course_id': 'c', 'packages': [], 'bundle': {'topper_prices': {'two': 1}}}") << "packages";
    QTest::newRow("price in map as text")
        << QByteArray("{'course_id': 'c', 'packages': [], 'bundle': {'hustler_prices': {'2': '1'}}}") << "packages";
    QTest::newRow("bundles without modes") << QByteArray("{}") << "bundles";
    QTest::newRow("mode without tier") << QByteArray("{'modes': [{'key': 'topper'}]}") << "bundles";
    QTest::newRow("candidate without id") << QByteArray("{'modes': [], 'candidates': [{'title': 'x'}]}") << "bundles";
    QTest::newRow("promotions as object") << QByteArray("{}") << "promotions";
    QTest::newRow("promotion without id") << QByteArray("[{'title': 'x'}]") << "promotions";
    QTest::newRow("promotion not an object") << QByteArray("[1]") << "promotions";
  }
  void malformedAnswersFailWhole() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, kind);
    const Json json = jsonOf(answer.constData());
    // With a kind that matches no reader nothing would throw, and the empty result would fail the
    // check below, so a misspelt row cannot pass unnoticed.
    const QString failure = failureOf([&] {
      if (kind == "packages") packages_json::coursePackagesAnswer(json);
      if (kind == "bundles") packages_json::bundlesAnswer(json);
      if (kind == "promotions") packages_json::promotionsAnswer(json);
    });
    QVERIFY2(!failure.isEmpty() && failure != "other", qPrintable(failure));
  }

  // The same rounding applies here, 2.4 to 2 and 699.5 to 700. A candidate without a title, or
  // with a null one, is shown by its course id, and a numeric code becomes text.
  void bundleOptionsAndCandidates() {
    const BundleOptions o = packages_json::bundlesAnswer(
        jsonOf("{'modes': [{'key': 'hustler', 'tier': 2.4, 'prices': {'2': 899}, 'available': false,"
               "            'available_from': '2026-12-20T10:00:00'},"
               "           {'key': 'topper', 'tier': 3, 'prices': [1, 2]}],"
               " 'candidates': [{'course_id': 'c1', 'code': 7, 'price_single_topper': 699.5, 'in_cart': true},"
               "                {'course_id': 'c2', 'title': null}]}"));
    QCOMPARE(o.modes.size(), 2);
    QCOMPARE(o.modes[0].tier, 2);
    QVERIFY(!o.modes[0].available);
    // A time without a zone is taken as local time and is not shifted.
    QCOMPARE(*o.modes[0].availableFrom, QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
    // Prices that are not an object give an empty map, so the mode is kept but has no size to
    // sell. A wrong value inside a price object fails the answer instead.
    QVERIFY(o.modes[1].prices.empty());
    QVERIFY(o.modes[1].available);
    QCOMPARE(o.mode("topper")->tier, 3);
    QVERIFY(!o.mode("free"));
    QCOMPARE(o.candidates[0].title, "c1");
    QCOMPARE(o.candidates[0].code, "7");
    QCOMPARE(o.candidates[0].singleTopperPrice, 700);
    QVERIFY(o.candidates[0].inCart);
    QCOMPARE(o.candidates[1].title, "c2");
    QCOMPARE(o.candidates[1].code, "");
    QVERIFY(!o.candidates[1].inCart);
    // A null list of candidates reads as an empty one, while 'modes' has to be there.
    QVERIFY(packages_json::bundlesAnswer(jsonOf("{'modes': [], 'candidates': null}")).candidates.isEmpty());
  }

  // The flag for the asked mode decides when it is present, even against an owned tier of 3.
  // Without it the owned tier decides: 0 and 1 may buy, 2 and 3 may not. The other mode's flag
  // does not help: canTopper true leaves hustler refused for an owner of tier 3.
  void canBuyFollowsTheModesFlagThenTheOwnedTier_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QVariant>("canTopper");
    QTest::addColumn<QVariant>("canHustler");
    QTest::addColumn<int>("ownedTier");
    QTest::addColumn<bool>("expected");
    QTest::newRow("hustler refused") << "hustler" << QVariant() << QVariant(false) << 0 << false;
    QTest::newRow("hustler allowed over owned") << "hustler" << QVariant() << QVariant(true) << 3 << true;
    QTest::newRow("hustler absent, owns 3") << "hustler" << QVariant(true) << QVariant() << 3 << false;
    QTest::newRow("absent, owns 2") << "topper" << QVariant() << QVariant() << 2 << false;
    QTest::newRow("absent, owns 1") << "topper" << QVariant() << QVariant() << 1 << true;
    QTest::newRow("absent, owns 0") << "hustler" << QVariant() << QVariant() << 0 << true;
    // A key other than hustler is judged by canTopper, so "gold" is refused here although
    // canHustler is true.
    QTest::newRow("other key uses topper") << "gold" << QVariant(false) << QVariant(true) << 0 << false;
  }
  void canBuyFollowsTheModesFlagThenTheOwnedTier() {
    QFETCH(QString, mode);
    QFETCH(QVariant, canTopper);
    QFETCH(QVariant, canHustler);
    QFETCH(int, ownedTier);
    QFETCH(bool, expected);
    BundleCandidate c;
    // An invalid QVariant in a row stands for a flag the server did not send. The member is then
    // left unset, which is not the same as false.
    if (canTopper.isValid()) c.canTopper = canTopper.toBool();
    if (canHustler.isValid()) c.canHustler = canHustler.toBool();
    c.ownedTier = ownedTier;
    QCOMPARE(c.canBuy(mode), expected);
  }

  // A box needs a known anchor in capitals and a numeric width above 0. Anything else gives no
  // box, not an error, so a bad layout does not cost the whole promotion.
  void promoBoxes_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("box");
    QTest::newRow("anchor and width only") << QByteArray("{'anchor': 'BR', 'width': 170}") << true;
    QTest::newRow("lower-case anchor") << QByteArray("{'anchor': 'br', 'width': 170}") << false;
    QTest::newRow("zero width") << QByteArray("{'anchor': 'TL', 'width': 0}") << false;
    QTest::newRow("width as text") << QByteArray("{'anchor': 'TL', 'width': '10'}") << false;
    QTest::newRow("anchor as number") << QByteArray("{'anchor': 1, 'width': 10}") << false;
    QTest::newRow("not an object") << QByteArray("[]") << false;
  }
  void promoBoxes() {
    QFETCH(QByteArray, value);
    QFETCH(bool, box);
    const auto parsed = PromoBox::tryParse(jsonOf(value.constData()));
    QCOMPARE(parsed.has_value(), box);
    // Only the first row contains "BR" in capitals. Its missing offsets become 0, while a missing
    // height stays unset, so it can be told from a height of 0.
    if (value.contains("BR")) QCOMPARE(*parsed, (PromoBox{PromoAnchor::bottomRight, 0, 0, 170, std::nullopt}));
  }

  // Exactly a number sign and six hex digits are accepted, in either case. An invalid QColor in a
  // row means that no colour is expected.
  void promotionColours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("upper") << "#F2C14E" << QColor(0xF2, 0xC1, 0x4E);
    QTest::newRow("lower") << "#f2c14e" << QColor(0xF2, 0xC1, 0x4E);
    QTest::newRow("five digits") << "#F2C14" << QColor();
    QTest::newRow("no number sign") << "F2C14E" << QColor();
    // QColor itself would read eight digits as alpha followed by the colour. Here they are
    // refused, so a promotion cannot bring its own transparency.
    QTest::newRow("eight digits") << "#FFF2C14E" << QColor();
    QTest::newRow("space after") << "#F2C14E " << QColor();
    // In a regular expression a plain $ also matches before a final line break, so a pattern
    // ending in it would let this text through.
    QTest::newRow("line break after") << "#F2C14E\n" << QColor();
  }
  void promotionColours() {
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const auto read = promoColour(text);
    QCOMPARE(read.has_value(), colour.isValid());
    if (read) {
      QCOMPARE(*read, colour);
      QCOMPARE(read->alpha(), 255);
    }
  }

  // Each box is read by itself: the number given as 'text' leaves that box out and keeps the image
  // box next to it. A layout that is not an object gives neither box. The id 1.6 is rounded to 2.
  void promotionsAreReadWithTheirBoxes() {
    const QList<Promotion> list = packages_json::promotionsAnswer(
        jsonOf("[{'id': 1.6, 'title': 'T', 'cta_link': '/bundle', 'background_color': '#FFFFFF',"
               "  'layout': {'image': {'anchor': 'TL', 'width': 100, 'x': 4, 'height': 60}, 'text': 5}},"
               " {'id': 2, 'body': null, 'layout': 'none'}]"));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].id, 2);
    QCOMPARE(list[0].ctaLink, "/bundle");
    QCOMPARE(*list[0].background, QColor(Qt::white));
    QCOMPARE(*list[0].imageBox, (PromoBox{PromoAnchor::topLeft, 4, 0, 100, 60.0}));
    QVERIFY(!list[0].textBox);
    QCOMPARE(list[1].body, "");
    QVERIFY(!list[1].imageBox && !list[1].textBox && !list[1].background);
    QVERIFY(packages_json::promotionsAnswer(Json::array()).isEmpty());
  }

  void callsOnTheWire() {
    test::DataRig rig;
    rig.signIn();
    PackagesApi api(rig.api);
    // The route is registered with the decoded path, while the check on the target below looks at
    // the encoded form that was sent.
    rig.server.on("GET", "/courses/a b/1/packages", Response::json(jsonOf("{'course_id': 'a b/1', 'packages': []}")));
    rig.server.on("GET", "/bundles", Response::json(jsonOf("{'modes': []}")));
    rig.server.on("POST", "/cart/bundle", Response::json(jsonOf("{'items': []}")));
    rig.server.on("DELETE", "/cart/bundle/b 1", Response::json(Json::object()));
    rig.server.on("GET", "/promotions", Response::json(Json::array()));

    auto packages = test::settle(api.coursePackages("a b/1"));
    QVERIFY(packages.value);
    // The slash inside the id is sent as %2F. Left as it is, it would split the id into two path
    // segments and ask for a different resource.
    QCOMPARE(rig.server.lastRequest().target, "/courses/a%20b%2F1/packages");
    QCOMPARE(rig.server.lastRequest().header("x-device-id"), test::DataRig::deviceId.toUtf8());

    QVERIFY(test::settle(api.bundles()).value);
    auto added = test::settle(api.addBundleToCart("hustler", {"c2", "c1"}));
    QCOMPARE(*added.value, jsonOf("{'items': []}"));
    // The ids go out in the order given, c2 before c1, without sorting.
    QCOMPARE(rig.server.lastRequest().json(), jsonOf("{'mode': 'hustler', 'course_ids': ['c2', 'c1']}"));

    // Removing a bundle returns no value, so the test checks that the call finished.
    QVERIFY(test::settle(api.removeBundle("b 1")).done);
    QCOMPARE(rig.server.lastRequest().method, "DELETE");
    QCOMPARE(rig.server.lastRequest().target, "/cart/bundle/b%201");

    QVERIFY(test::settle(api.promotions("mobile")).value);
    QCOMPARE(rig.server.lastRequest().target, "/promotions?surface=mobile");
  }

  void refusedIdsAndServerErrorsFail() {
    test::DataRig rig;
    rig.signIn();
    PackagesApi api(rig.api);
    rig.server.on("GET", "/bundles", Response::json(jsonOf("{'message': 'down'}"), 503));
    // An empty id leaves its path segment empty, and "." and ".." are dot segments that URL
    // handling resolves away: /cart/bundle/.. would become /cart/. Percent-encoding does not
    // change dots, so such ids are refused with an ArgumentError.
    for (const QString id : {"", ".", ".."}) {
      auto s = test::settle(api.coursePackages(id));
      QVERIFY(s.threw<ArgumentError>([](const auto&) {}));
      auto r = test::settle(api.removeBundle(id));
      QVERIFY(r.threw<ArgumentError>([](const auto&) {}));
    }
    // This has to come before the call to bundles, which does reach the server. The count of 0
    // shows that the ids were refused before a request was made.
    QCOMPARE(rig.server.requests().size(), 0);
    // An error status from the server comes out as an ApiException that carries it, here 503, and
    // not as an answer that cannot be read.
    auto failed = test::settle(api.bundles());
    QVERIFY(failed.threw<ApiException>([](const ApiException& e) { QCOMPARE(e.status(), 503); }));
  }
};

QTEST_GUILESS_MAIN(TestPackagesData)
#include "tst_packages_data.moc"
