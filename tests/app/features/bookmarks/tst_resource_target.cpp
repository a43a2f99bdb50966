// Resource targets: the "kind:id:extra" text read back in pieces, and the resources route written
// with its tab and target, ids kept to one path segment each, and read back by the router.
#include "app/core/error/exceptions.h"
#include "app/core/router/route_location.h"
#include "app/features/bookmarks/domain/resource_target.h"

#include <QtTest>

using namespace velmora;

namespace tst_resource_target {

class TestResourceTarget : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("some");
    QTest::addColumn<QStringList>("pieces");  // kind, id, extra
    // Empty text gives no target at all, so the test returns before it looks at the pieces.
    QTest::newRow("empty") << "" << false << QStringList{};
    QTest::newRow("kind only") << "quiz" << true << QStringList{"quiz", "", ""};
    QTest::newRow("kind and id") << "video:v1" << true << QStringList{"video", "v1", ""};
    QTest::newRow("all three") << "notes:d1:12" << true << QStringList{"notes", "d1", "12"};
    // Just the first two colons separate; what follows the second belongs to the extra, here
    // "a:b".
    QTest::newRow("extra keeps its colons")
        << "mindmap_node:m1:a:b" << true << QStringList{"mindmap_node", "m1", "a:b"};
    QTest::newRow("whole deck") << "flashcards::" << true << QStringList{"flashcards", "", ""};
    // A missing kind still gives a target, with an empty kind. Whoever uses the target has to
    // check the kind, since parsing does not.
    QTest::newRow("no kind") << ":d1:3" << true << QStringList{"", "d1", "3"};
    QTest::newRow("empty id") << "important_question::" << true << QStringList{"important_question", "", ""};
  }
  void parse() {
    QFETCH(QString, text);
    QFETCH(bool, some);
    QFETCH(QStringList, pieces);
    const auto target = ResourceTarget::parse(text);
    QCOMPARE(bool(target), some);
    // Without a target there is nothing to dereference in the checks below.
    if (!some) return;
    QCOMPARE((QStringList{target->kind, target->id, target->extra}), pieces);
    // What was written three pieces long reads back the same.
    if (text.count(':') == 2) QCOMPARE(target->text(), text);
    // The text is optional, as when a route has no such query value; absent reads like empty.
    QVERIFY(!ResourceTarget::parse(std::nullopt));
  }

  void route_data() {
    QTest::addColumn<QString>("courseId");
    QTest::addColumn<QString>("unitId");
    QTest::addColumn<QString>("tab");   // "-" for none
    QTest::addColumn<QString>("open");  // "-" for none
    QTest::addColumn<QString>("location");
    QTest::newRow("neither") << "c1"
                             << "u1"
                             << "-"
                             << "-"
                             << "/subject/resources/c1/u1";
    QTest::newRow("a notes page") << "c1"
                                  << "u1"
                                  << "-"
                                  << "notes:d1:12"
                                  << "/subject/resources/c1/u1?open=notes%3Ad1%3A12";
    // The tab comes first in the query whenever both are given, and locations are compared as
    // whole strings, so the order matters.
    QTest::newRow("tab before target")
        << "c1"
        << "u1"
        << "importantQuestions"
        << "important_question:q7:"
        << "/subject/resources/c1/u1?tab=importantQuestions&open=important_question%3Aq7%3A";
    // The tab's name is written with its capital and is not checked against known tabs.
    QTest::newRow("tab only, as given") << "c1"
                                        << "u1"
                                        << "Quiz"
                                        << "-"
                                        << "/subject/resources/c1/u1?tab=Quiz";
    // A kind that no resource here uses is written like the others; building a route does not
    // filter kinds.
    QTest::newRow("unknown kind") << "c1"
                                  << "u1"
                                  << "-"
                                  << "slides:s1:"
                                  << "/subject/resources/c1/u1?open=slides%3As1%3A";
    // Here the id is "a/b?c&d=e f" and the extra is "2". In the query "/" and "?" become %2F and
    // %3F as they do in the path, and the space becomes "+".
    QTest::newRow("ids with / and ?") << "c/1"
                                      << "u?1"
                                      << "-"
                                      << "notes:a/b?c&d=e f:2"
                                      << "/subject/resources/c%2F1/u%3F1?open=notes%3Aa%2Fb%3Fc%26d%3De+f%3A2";
    // Text outside ASCII is escaped byte by byte in UTF-8, so ü takes two escapes, %C3%BC.
    QTest::newRow("unicode") << "c1"
                             << "u1"
                             << "-"
                             << "mindmap_node:m1:ü"
                             << "/subject/resources/c1/u1?open=mindmap_node%3Am1%3A%C3%BC";
  }
  void route() {
    QFETCH(QString, courseId);
    QFETCH(QString, unitId);
    QFETCH(QString, tab);
    QFETCH(QString, open);
    QFETCH(QString, location);
    // A tab or target left unset is omitted from the location altogether, not written as an empty
    // value.
    ResourceTarget::Query query;
    if (tab != "-") query.tab = tab;
    if (open != "-") query.open = ResourceTarget::parse(open);
    QCOMPARE(ResourceTarget::route(courseId, unitId, query), location);

    // The router's reading gives back the ids and the target as written.
    const RouteLocation read = RouteLocation::parse(location);
    // The leading slash makes an empty first piece, then come "subject", "resources" and the two
    // ids, five in all. An unescaped "/" in "c/1" would make it six and shift the unit.
    QCOMPARE(read.path.split('/').size(), 5);
    // The path is still escaped after parsing, so it is split first and decoded piece by piece.
    // Decoding first would bring back the slashes inside the ids.
    QCOMPARE(QUrl::fromPercentEncoding(read.path.split('/').at(3).toUtf8()), courseId);
    QCOMPARE(QUrl::fromPercentEncoding(read.path.split('/').at(4).toUtf8()), unitId);
    // Query values, unlike the path, come back already decoded and are compared as they are. "-"
    // again stands for a value that is absent.
    QCOMPARE(read.queryValue("tab").value_or("-"), tab);
    QCOMPARE(read.queryValue("open").value_or("-"), open);
    if (open != "-") QCOMPARE(ResourceTarget::parse(read.queryValue("open"))->text(), open);
  }

  void idsThatAreNoSegmentAreRefused() {
    // Escaping cannot help these: an empty id leaves an empty segment, and dots are not changed by
    // percent-encoding, so "." and ".." would be read as steps within the path.
    for (const QString& bad : {QString(), QString("."), QString("..")}) {
      // The bad id is tried in one position at a time beside a good one, so a check on the course
      // alone would not pass for both.
      QVERIFY_THROWS_EXCEPTION(ArgumentError, ResourceTarget::route(bad, "u1"));
      QVERIFY_THROWS_EXCEPTION(ArgumentError, ResourceTarget::route("c1", bad));
    }
  }
};

QTEST_GUILESS_MAIN(TestResourceTarget)

}  // namespace tst_resource_target

#include "tst_resource_target.moc"
