// Promotions: the feed's five-minute keep on a fake clock, the link table (with the course links
// that must stay one path segment), the hero pager's backdrop blend and ink, and the slide's text
// width beside its picture.
#include "app/features/packages/presentation/promotions.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

// Calls the promotion code directly, with no window and no QML. The feed tests hand in a fetch
// coroutine that counts its requests and step a fake clock by hand, so a kept answer and a fresh
// one can be told apart without real waiting. The link and text-width tests are data driven: a
// _data slot fills rows, and the slot of the same name runs once per row. Declaring Kind as a
// metatype lets those rows carry it.
Q_DECLARE_METATYPE(PromotionTarget::Kind)

namespace {

Promotion promotion(qint64 id, std::optional<QColor> background = std::nullopt) {
  Promotion p;
  p.id = id;
  p.background = background;
  return p;
}

}  // namespace

class TestPromotions : public QObject {
  Q_OBJECT

 private slots:
  // The fetch numbers its answers by how many requests it has had, so a repeated id means the kept
  // answer was served and a higher one means a new request.
  void theFeedKeepsEachSurfaceFiveMinutes() {
    auto clock = std::make_shared<test::FakeClock>();
    QStringList asked;
    bool fail = false;
    PromotionsFeed feed(
        [&](QString surface) -> QCoro::Task<QList<Promotion>> {
          // Noted before the throw, so failed requests count too; the id below is read after this
          // append and starts at 1.
          asked << surface;
          if (fail) throw std::runtime_error("offline");
          co_return QList<Promotion>{promotion(asked.size())};
        },
        clock);
    QCOMPARE(test::settle(feed.load("mobile")).value->first().id, 1);
    clock->advance(299s);
    QCOMPARE(test::settle(feed.load("mobile")).value->first().id, 1);
    // Id 2 shows that desktop had a request of its own although mobile's answer was still kept.
    QCOMPARE(test::settle(feed.load("desktop")).value->first().id, 2);
    // 299 s plus 1 s makes the mobile answer exactly 300 s old, which already counts as expired.
    clock->advance(1s);
    QCOMPARE(test::settle(feed.load("mobile")).value->first().id, 3);

    // A failure gives nothing and keeps nothing; the next load asks again.
    clock->advance(300s);
    fail = true;
    QVERIFY(test::settle(feed.load("mobile")).value->isEmpty());
    QVERIFY(test::settle(feed.load("mobile")).value->isEmpty());
    // Mobile, desktop and mobile again make three, and the two failed loads make five.
    QCOMPARE(asked.size(), 5);

    // A feed built without a fetch function answers with an empty list instead of failing.
    PromotionsFeed none({}, clock);
    QVERIFY(test::settle(none.load("mobile")).value->isEmpty());
  }

  // Unlike a failure, an empty list is a real answer, so the second load within five minutes must
  // not ask again.
  void anEmptyAnswerIsKeptToo() {
    auto clock = std::make_shared<test::FakeClock>();
    int asked = 0;
    PromotionsFeed feed(
        [&](QString) -> QCoro::Task<QList<Promotion>> {
          ++asked;
          co_return QList<Promotion>{};
        },
        clock);
    test::settle(feed.load("desktop"));
    clock->advance(299s);
    test::settle(feed.load("desktop"));
    QCOMPARE(asked, 1);
  }

  void links_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<PromotionTarget::Kind>("kind");
    QTest::addColumn<QString>("location");
    using T = PromotionTarget;
    QTest::newRow("web page") << "https://velmora.app/offer" << T::External << "https://velmora.app/offer";
    QTest::newRow("plain web") << "http://velmora.app" << T::None << "";
    QTest::newRow("script") << "javascript:alert(1)" << T::None << "";
    QTest::newRow("cart") << "/cart" << T::Go << "/cart";
    QTest::newRow("support") << "/support" << T::Go << "/support";
    QTest::newRow("for you") << "/for-you" << T::Go << "/for-you";
    QTest::newRow("relax") << "/for-you?focus=relax" << T::Go << "/for-you?focus=relax";
    QTest::newRow("other focus") << "/for-you?focus=plan" << T::None << "";
    QTest::newRow("bundle") << "/bundle" << T::Push << "/bundle";
    // The link's path and the app's own differ here, as they do for courses, where /course/42
    // opens /subject/42.
    QTest::newRow("explore") << "/explore" << T::Push << "/search";
    QTest::newRow("mudras") << "/profile/mudras" << T::Push << "/profile/mudras";
    QTest::newRow("plan") << "/plan" << T::Push << "/plan";
    QTest::newRow("course") << "/course/42" << T::Push << "/subject/42";
    QTest::newRow("course id encoded") << "/course/a b" << T::Push << "/subject/a%20b";
    QTest::newRow("course with a path") << "/course/a/b" << T::None << "";
    QTest::newRow("course with a query") << "/course/x?y" << T::None << "";
    QTest::newRow("course without id") << "/course/" << T::None << "";
    QTest::newRow("course dot dot") << "/course/.." << T::None << "";
    QTest::newRow("case matters") << "/Cart" << T::None << "";
    QTest::newRow("empty") << "" << T::None << "";
  }
  void links() {
    QFETCH(QString, link);
    QFETCH(PromotionTarget::Kind, kind);
    QFETCH(QString, location);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(promotionTarget(link), (PromotionTarget{kind, location}));
    test::FakePageContext pages;
    openPromotionLink(pages, link);
    QCOMPARE(pages.links.size() + pages.gone.size() + pages.pushed.size(), kind == PromotionTarget::None ? 0 : 1);
  }

  // Position 0 is the hero and position n shows promotion n, so 1 is white, 2 has no colour and 3
  // is the dark one. Between pages the alpha follows the position.
  void theBackdropFadesInFromTheHero() {
    PromotionsSource source;
    source.setPromotions({promotion(1, QColor(Qt::white)), promotion(2), promotion(3, QColor(0x11, 0x22, 0x33))});
    QVERIFY(!source.backdropAt(0).isValid());
    const QColor quarter = source.backdropAt(0.25).value<QColor>();
    // rgb() leaves the alpha out, so the hue is compared here and the fade on the next line. That
    // one has a tolerance because QColor stores alpha as an integer.
    QCOMPARE(quarter.rgb(), QColor(Qt::white).rgb());
    QVERIFY(qAbs(quarter.alphaF() - 0.25) < 0.01);
    // Below half the bar keeps its own colours; past it, the navy ink on white.
    QVERIFY(!source.inkOn(source.backdropAt(0.4)).isValid());
    QCOMPARE(source.inkOn(source.backdropAt(0.6)).value<QColor>(), QColor(0x0B, 0x16, 0x2D));
    QCOMPARE(source.backdropAt(1).value<QColor>(), QColor(Qt::white));
    QVERIFY(qAbs(source.backdropAt(1.5).value<QColor>().alphaF() - 0.5) < 0.01);  // towards a slide without one
    QCOMPARE(source.backdropAt(3).value<QColor>(), QColor(0x11, 0x22, 0x33));
  }

  void theTextMakesRoomForThePicture_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QVariant>("box");
    QTest::addColumn<double>("reserve");
    QTest::newRow("picture, no box") << "https://x/p.png" << QVariant() << 170.0;
    QTest::newRow("box top left") << "https://x/p.png" << QVariant(int(PromoAnchor::topLeft)) << 0.0;
    // The 130 equals the box's 10 plus its 120; the same box on the left reserves nothing.
    QTest::newRow("box top right at 10") << "https://x/p.png" << QVariant(int(PromoAnchor::topRight)) << 130.0;
    QTest::newRow("box, no picture") << "" << QVariant(int(PromoAnchor::bottomRight)) << 0.0;
  }
  void theTextMakesRoomForThePicture() {
    QFETCH(QString, image);
    QFETCH(QVariant, box);
    QFETCH(double, reserve);
    Promotion p = promotion(1);
    p.imageUrl = image;
    // The row holds the anchor as an int, and an invalid QVariant stands for a promotion without a
    // box.
    if (box.isValid()) p.imageBox = PromoBox{PromoAnchor(box.toInt()), 10, 0, 120, std::nullopt};
    const QVariantMap view = promotionView(p);
    QCOMPARE(view.value("textReserve").toDouble(), reserve);
    // The view has a box whenever there is a picture, even if the promotion set none, and has none
    // without a picture, even if it did.
    QCOMPARE(view.value("imageBox").isValid(), !image.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestPromotions)
#include "tst_promotions.moc"
