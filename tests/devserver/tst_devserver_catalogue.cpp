// The demo catalogue as the devserver serves it: courses follow the student, units carry every
// kind of resource, generated notes match their contents, and the demo fixtures point at things
// that exist.
#include "app/features/packages/presentation/packages_sheet_state.h"
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/test_support.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace velmora::test;

namespace tst_devserver_catalogue {

namespace {
using Headers = QList<QPair<QByteArray, QByteArray>>;
}

// One devserver, started by initTestCase, answers the tests, except the large-catalogue one, which
// starts a second process with its own session. The tests read as two students: a seeded one whose
// purchases and progress are known exactly, and the demo student whose fixtures are checked
// against the catalogue.
class TestDevServerCatalogue : public QObject {
  Q_OBJECT

  DevServerProcess server_;
  // Both lists have the shape signIn returns: the bearer token first, the device id last.
  // studentDocuments relies on that order when it swaps the last value.
  Headers student_;  // enrolled in ds-101 and ml-310, bought ds-101
  Headers demo_;     // the demo student of the fixtures

  // Reports a wrong status as a warning and returns a null document, which reads as an empty array
  // or object, so a failed call surfaces in the caller's checks on the content. Passing 404 as
  // `expected` lets a test read the error body instead.
  QJsonDocument get(const QString& path, const Headers& who, int expected = 200) {
    const auto a = httpCall("GET", server_.apiOrigin() + path, {}, who);
    if (a.status != expected) qWarning() << path << a.status << a.body.left(200);
    return a.status == expected ? a.json() : QJsonDocument();
  }

  // Opens a session for the token on this device and returns the headers that later requests need.
  // A refused session only logs a warning here; the headers come back either way.
  Headers signIn(const QByteArray& token, const QByteArray& device) {
    const Headers auth{{"Authorization", "Bearer " + token}};
    const auto a =
        httpCall("POST", server_.apiOrigin() + "/auth/session", R"({"device_id":")" + device + R"("})", auth);
    if (a.json().object().value("outcome").toString() != "signed_in") qWarning() << "no session" << a.body;
    return auth + Headers{{"x-device-id", device}};
  }

  // An entry without the key, or with a value that isn't a string, gives an empty string, so the
  // result has as many items as the array and keeps its order.
  static QStringList ids(const QJsonArray& list, const char* key = "id") {
    QStringList out;
    for (const auto& v : list) out << v.toObject().value(key).toString();
    return out;
  }

 private slots:
  // Qt Test runs this before the other slots and skips them if it fails. Only the "cat" student is
  // created here; the demo student signs in without being seeded.
  void initTestCase() {
    QVERIFY2(server_.start(), qPrintable(server_.error()));
    // The enrolments are listed against catalogue order, ml-310 first, so the next test can tell
    // that the server sorts them. Progress is keyed by course ("ds-101", 40) and by course and
    // unit ("ds-101/u1", 90); both numbers are read back below.
    const QByteArray seeded = R"({"email":"cat@velmora.test","name":"Cat","roll_no":"C1","username":"cat_1",
      "enrolled":["ml-310","ds-101"],"purchased":["ds-101"],"progress":{"ds-101":40,"ds-101/u1":90}})";
    QCOMPARE(httpCall("POST", server_.apiOrigin() + "/_dev/students", seeded).status, 201);
    student_ = signIn(emulatorToken("uid-cat", "cat@velmora.test"), "dev-cat");
    demo_ = signIn(emulatorToken("uid-demo", "demo@velmora.test"), "dev-demo");
  }

  void coursesFollowTheStudent() {
    const QJsonArray enrolled = get("/courses?scope=enrolled", student_).array();
    QCOMPARE(ids(enrolled), (QStringList{"ds-101", "ml-310"}));  // catalogue order
    const QJsonObject ds = enrolled.at(0).toObject();
    QCOMPARE(ds.value("purchased"), QJsonValue(true));
    QCOMPARE(ds.value("progress").toInt(), 40);
    // ml-310 is enrolled but not bought, which proves that enrolment alone doesn't set the
    // purchased flag.
    QCOMPARE(enrolled.at(1).toObject().value("purchased"), QJsonValue(false));

    const QJsonArray all = get("/courses", student_).array();
    QSet<QString> categories;
    for (const auto& v : all) {
      const QJsonObject c = v.toObject();
      for (const char* key : {"id", "code", "title", "category", "description"}) QVERIFY2(c.value(key).isString(), key);
      // JSON numbers are doubles in Qt, so this refuses a price that is missing or sent as text.
      QVERIFY(c.value("price").isDouble());
      categories << c.value("category").toString();
    }
    // Comparing sets fails on a missing category as well as on an unknown one, so the catalogue
    // needs at least one course in each of the six.
    QCOMPARE(categories, (QSet<QString>{"program-core", "program-elective", "open-elective", "university-core",
                                        "faculty-core", "management-basket"}));

    const QJsonArray branches = get("/branches", student_).array();
    QVERIFY(branches.size() >= 2);
    QVERIFY(!branches.first().toObject().value("courses").toArray().isEmpty());
  }

  void unitsOfTheSecondSessionalOpenWithAPurchase() {
    const QJsonObject bought = get("/courses/ds-101", student_).object();
    QVERIFY(bought.value("plan").isObject());
    QVERIFY(!bought.value("instructors").toArray().isEmpty());
    QVERIFY(!bought.value("reviews").toArray().isEmpty());
    // A purchase opens the whole course, so no unit of ds-101 may be locked, whichever sessional
    // it belongs to.
    for (const auto& u : bought.value("units").toArray()) QCOMPARE(u.toObject().value("locked"), QJsonValue(false));
    QCOMPARE(bought.value("units").toArray().at(0).toObject().value("progress").toInt(), 90);

    const QJsonArray units = get("/courses/ml-310", student_).object().value("units").toArray();
    QCOMPARE(units.size(), 5);
    for (const auto& v : units) {
      const QJsonObject u = v.toObject();
      // Of the five units, 1 and 2 are free and 3 to 5 need a purchase. The three fields must
      // agree: a unit is locked, purchasable and carries a message, or is none of these.
      const bool paid = u.value("index").toInt() >= 3;
      QCOMPARE(u.value("locked").toBool(), paid);
      QCOMPARE(u.value("purchasable").toBool(), paid);
      QCOMPARE(u.value("locked_message").isString(), paid);
    }

    // An unknown course, an unknown unit of a known course, and the packages of an unknown course
    // all answer 404 with the same error code.
    for (const char* missing :
         {"/courses/no-such-course", "/courses/ds-101/units/u9", "/courses/no-such-course/packages"})
      QCOMPARE(get(missing, student_, 404).object().value("error").toObject().value("code").toString(),
               QString("not_found"));
  }

  // The packages sheet names the units a package unlocks from the packages' sessional text; for
  // every course those are the units it has locked, and its last unit.
  void thePackagesNameTheUnitsTheyUnlock() {
    for (const auto& c : get("/courses", student_).array()) {
      const QString id = c.toObject().value("id").toString();
      // A bought course has no locked units, so the check for a non-empty list below would fail on
      // it.
      if (id == "ds-101") continue;  // bought
      const QJsonValue sessional = get("/courses/" + id + "/packages", student_).object().value("sessional");
      // The text becomes a first and last unit: "3-5" splits into "3" and "5". For ml-310, whose
      // locked units are 3, 4 and 5, that is the range expected here. A sessional that isn't a
      // string is passed on as no value.
      const QStringList range =
          PackagesSheetState::unitRange(sessional.isString() ? std::optional(sessional.toString()) : std::nullopt)
              .split('-');
      QList<int> locked;
      const QJsonArray units = get("/courses/" + id, student_).object().value("units").toArray();
      for (const auto& u : units)
        if (u.toObject().value("locked").toBool()) locked << u.toObject().value("index").toInt();
      QVERIFY2(!locked.isEmpty(), qPrintable(id));
      // Only the ends of the locked list are compared with the range. A range without a dash would
      // give one item and fail here.
      QCOMPARE(QStringList({QString::number(locked.first()), QString::number(locked.last())}), range);
      // The range must also reach the course's last unit, so a package can't stop short of it.
      QCOMPARE(units.last().toObject().value("index").toInt(), range.last().toInt());
    }
  }

  void aUnitCarriesEveryKindOfResource() {
    const QJsonObject r = get("/courses/ds-101/units/u1", student_).object();
    // The key is absent from a full unit, not false; the locked unit further down has it set to
    // true.
    QVERIFY(!r.contains("preview"));
    for (const char* list : {"videos", "notes", "sections", "quiz", "flashcards", "mindmaps"})
      QVERIFY2(!r.value(list).toArray().isEmpty(), list);
    for (const char* flag : {"has_notes", "has_flashcards", "has_mindmaps"}) QCOMPARE(r.value(flag), QJsonValue(true));
    // The answer must point at an existing option. A question without options fails too, since
    // even index 0 is not below 0.
    for (const auto& q : r.value("quiz").toArray()) {
      const QJsonObject o = q.toObject();
      QVERIFY(o.value("answer_index").toInt() < o.value("options").toArray().size());
    }
    for (const auto& m : r.value("mindmaps").toArray())
      QVERIFY(m.toObject().value("source").toString().startsWith("mindmap \""));
    // Videos come from the web origin, while the pictures checked in the last test come from the
    // API origin.
    QVERIFY(r.value("videos").toArray().first().toObject().value("url").toString().startsWith(server_.webOrigin()));
    // The quiz route must return the same questions as the unit itself, in the same order.
    QCOMPARE(get("/courses/ds-101/units/u1/quiz", student_).object().value("quiz"), r.value("quiz"));

    // A locked unit is a preview: the first two questions open, the rest closed without their
    // answers, and a few open pages.
    const QJsonObject preview = get("/courses/ml-310/units/u3", student_).object();
    QCOMPARE(preview.value("preview"), QJsonValue(true));
    // Counts across all sections and isn't reset for each one, because the open questions are the
    // first two of the unit, not of every section.
    int question = 0;
    for (const auto& s : preview.value("sections").toArray())
      for (const auto& q : s.toObject().value("questions").toArray()) {
        // The value before the increment decides: questions 0 and 1 are open, 2 and later are
        // closed. An open one must have an answer, a closed one must not leak it.
        const bool open = question++ < 2;
        QCOMPARE(q.toObject().value("locked").toBool(), !open);
        QCOMPARE(q.toObject().value("answer").toString().isEmpty(), !open);
      }
    // With two questions or fewer, the loop would never have met a closed one.
    QVERIFY(question > 2);
    QVERIFY(preview.value("notes").toArray().first().toObject().value("preview_pages").toInt() > 0);
  }

  void notesDocumentsMatchTheirContents() {
    const QJsonObject note =
        get("/courses/ds-101/units/u1", student_).object().value("notes").toArray().first().toObject();
    // Fetched without the student's headers, so the address in the note has to work by itself.
    const auto pdf = httpCall("GET", note.value("url").toString());
    QCOMPARE(pdf.status, 200);

    QBuffer buffer;
    // The data is set before opening because QBuffer ignores setData while it is open. The buffer
    // is declared before the document, so it outlives the document that reads from it.
    buffer.setData(pdf.body);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    QCOMPARE(doc.status(), QPdfDocument::Status::Ready);

    const QJsonArray toc = note.value("toc").toArray();
    QVERIFY(toc.size() >= 3);
    // The last contents entry must start on the document's last page: if it says page 5, the file
    // has exactly five pages.
    QCOMPARE(doc.pageCount(), toc.last().toObject().value("page").toInt());

    QPdfBookmarkModel outline;
    outline.setDocument(&doc);
    // The row count at the root is the number of top-level bookmarks, so each contents entry needs
    // one of its own.
    QCOMPARE(outline.rowCount(), toc.size());
    for (int i = 0; i < toc.size(); ++i) {
      const QModelIndex row = outline.index(i, 0);
      const QJsonObject entry = toc.at(i).toObject();
      QCOMPARE(row.data(int(QPdfBookmarkModel::Role::Title)).toString().trimmed(), entry.value("title").toString());
      // The bookmark model counts pages from 0 and the contents from 1, so bookmark page 0 matches
      // contents page 1.
      QCOMPARE(row.data(int(QPdfBookmarkModel::Role::Page)).toInt() + 1, entry.value("page").toInt());
    }

    // The title page has text on it.
    const QImage page = doc.render(0, QSize(300, 424));
    QVERIFY(!page.isNull());
    int ink = 0;
    // Adds one for each dark pixel that isn't fully transparent. The alpha test matters because a
    // transparent pixel is usually stored as black and would otherwise count as ink on a blank
    // page.
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) ink += qGray(page.pixel(x, y)) < 128 && qAlpha(page.pixel(x, y)) > 0;
    QVERIFY(ink > 100);
  }

  void lessonVideosAreServed() {
    const QJsonObject video =
        get("/courses/ds-101/units/u1", student_).object().value("videos").toArray().first().toObject();
    const auto a = httpCall("GET", video.value("url").toString());
    QCOMPARE(a.status, 200);
    QVERIFY(a.body.size() > 10000);
    // An MP4 file starts with a four-byte box size followed by the box type, hence the offset of
    // 4.
    QCOMPARE(a.body.mid(4, 4), QByteArray("ftyp"));  // an MP4 container
  }

  // Each row runs studentDocuments once, with the path to request and the member its answer must
  // contain.
  void studentDocuments_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("member");  // empty: the answer is a list
    QTest::newRow("profile") << "/me"
                             << "email";
    QTest::newRow("for you") << "/for-you"
                             << "hours_to_go";
    QTest::newRow("plan") << "/for-you/plan"
                          << "days";
    QTest::newRow("notifications") << "/notifications"
                                   << "";
    QTest::newRow("mudras") << "/me/mudra-history"
                            << "entries";
    QTest::newRow("notification settings") << "/me/notification-settings"
                                           << "settings";
    QTest::newRow("my data") << "/me/data"
                             << "categories";
    QTest::newRow("payments") << "/payments"
                              << "";
    QTest::newRow("bookmarks") << "/bookmarks"
                               << "";
    QTest::newRow("cart") << "/cart"
                          << "items";
    QTest::newRow("support threads") << "/support/threads"
                                     << "";
    QTest::newRow("support chat") << "/support/threads/tech"
                                  << "messages";
    QTest::newRow("suggestions") << "/course-suggestions/options"
                                 << "subjects";
    QTest::newRow("packages") << "/courses/ds-101/packages"
                              << "packages";
    QTest::newRow("bundles") << "/bundles"
                             << "modes";
    QTest::newRow("promotions") << "/promotions"
                                << "";
  }

  // Both students are asked, so an answer must have its shape for the demo's fixtures and also for
  // a student seeded with no documents.
  void studentDocuments() {
    QFETCH(QString, path);
    QFETCH(QString, member);
    for (const Headers& who : {demo_, student_}) {
      const QJsonDocument d = get(path, who);
      // Only the presence of the member is checked, so an empty list under it passes. A failed
      // request gives a null document, which fails either branch.
      if (member.isEmpty())
        QVERIFY(d.isArray());
      else
        QVERIFY2(d.object().contains(member), qPrintable(QString::fromUtf8(d.toJson()).left(200)));
    }
    // Another device on the account is turned away.
    Headers otherDevice = demo_;
    // The device id is the last header, so this keeps a valid token and changes only the device.
    // The server answers 409, not 401, for that.
    otherDevice.last().second = "someone-else";
    QCOMPARE(httpCall("GET", server_.apiOrigin() + path, {}, otherDevice).status, 409);
  }

  // Everything the demo student's dashboard, plan and bookmarks point at exists in the catalogue.
  void theDemoFixturesAreCoherent() {
    // Built first from the whole catalogue, then used to look up every reference in the fixtures.
    QHash<QString, QSet<QString>> resources;  // "course/unit" -> resource ids
    QSet<QString> courses;
    for (const auto& c : get("/courses", demo_).array()) {
      const QString courseId = c.toObject().value("id").toString();
      courses << courseId;
      for (const auto& u : get("/courses/" + courseId, demo_).object().value("units").toArray()) {
        const QString unitId = u.toObject().value("id").toString();
        const QJsonObject r = get("/courses/" + courseId + "/units/" + unitId, demo_).object();
        // Taking the reference creates the entry even when the unit has no resources, so a later
        // contains(unit) means that the unit exists. The reference is used only within this pass,
        // before another insertion can move it.
        QSet<QString>& ids = resources[courseId + "/" + unitId];
        for (const char* list : {"videos", "notes", "mindmaps", "flashcards", "quiz"})
          for (const auto& item : r.value(list).toArray()) ids << item.toObject().value("id").toString();
        // Questions inside sections have ids of their own and can be bookmarked, so they join the
        // same set.
        for (const auto& s : r.value("sections").toArray())
          for (const auto& q : s.toObject().value("questions").toArray()) ids << q.toObject().value("id").toString();
      }
    }
    const QJsonObject plan = get("/for-you/plan", demo_).object();
    for (const auto& day : plan.value("days").toArray())
      for (const auto& t : day.toObject().value("tasks").toArray()) {
        const QJsonObject task = t.toObject();
        const QString unit = task.value("course_id").toString() + "/" + task.value("unit_id").toString();
        QVERIFY2(resources.contains(unit), qPrintable(unit));
        const QString kind = task.value("kind").toString();
        // Only these kinds must name a resource of the unit; for other kinds it is enough that the
        // unit exists.
        if (kind == "notes" || kind == "video" || kind == "mindmap")
          QVERIFY2(resources[unit].contains(task.value("resource_id").toString()),
                   qPrintable(task.value("title").toString()));
      }
    for (const auto& b : get("/bookmarks", demo_).array()) {
      const QJsonObject bookmark = b.toObject();
      const QString unit = bookmark.value("course_id").toString() + "/" + bookmark.value("unit_id").toString();
      // An unknown unit yields an empty set here, so it fails the same check as an unknown
      // resource.
      QVERIFY2(resources[unit].contains(bookmark.value("resource_id").toString()),
               qPrintable(bookmark.value("title").toString()));
    }
    const QJsonObject forYou = get("/for-you", demo_).object();
    for (const auto& r : forYou.value("revision").toArray()) {
      const QJsonObject item = r.toObject();
      QVERIFY(resources.contains(item.value("course_id").toString() + "/" + item.value("unit_id").toString()));
    }
    QVERIFY(courses.contains(forYou.value("revise_now").toObject().value("course_id").toString()));
    for (const auto& p : get("/payments", demo_).array())
      for (const auto& c : p.toObject().value("courses").toArray())
        QVERIFY(courses.contains(c.toObject().value("id").toString()));
  }

  void theLargeCatalogueHoldsAThousandCoursesOverTheSixCategories() {
    DevServerProcess large;
    QVERIFY2(large.start({"--large-catalogue"}), qPrintable(large.error()));
    // The second process knows nothing of the sessions on the first, so the demo student signs in
    // again. The calls go through httpCall because get() addresses the shared server.
    const Headers auth{{"Authorization", "Bearer " + emulatorToken("uid-big", "demo@velmora.test")}};
    httpCall("POST", large.apiOrigin() + "/auth/session", R"({"device_id":"dev-big"})", auth);
    const auto answer = httpCall("GET", large.apiOrigin() + "/courses", {}, auth + Headers{{"x-device-id", "dev-big"}});
    QCOMPARE(answer.status, 200);
    const QJsonArray all = answer.json().array();
    QCOMPARE(all.size(), 1000);
    // The demo's own courses come first and keep their place; every id is unique.
    const QStringList list = ids(all);
    // The whole ordinary catalogue is compared with the first 13 ids, so it must hold exactly 13
    // courses, in the same order.
    QCOMPARE(list.mid(0, 13), ids(get("/courses", demo_).array()));
    QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 1000);
    QHash<QString, int> perCategory;
    int open = 0;
    for (const auto& v : all) {
      ++perCategory[v.toObject().value("category").toString()];
      open += v.toObject().value("pre_registration").toBool() ? 1 : 0;
    }
    QCOMPARE(perCategory.size(), 6);
    // An even split of 1000 over six categories is about 166 each, so the floor of 150 allows only
    // a modest imbalance.
    for (int n : perCategory) QVERIFY(n > 150);
    QVERIFY(open > 10);
  }

  // Every picture the demo student's answers name is one the server draws (a PNG from the API
  // origin), and every picture field the screens draw has one.
  void everyPictureOfTheDemoIsServed() {
    QByteArray answers;
    for (const char* path : {"/courses", "/promotions?surface=desktop", "/notifications", "/for-you", "/payments",
                             "/me", "/support/threads/payments"}) {
      const QByteArray answer = get(path, demo_).toJson(QJsonDocument::Compact);
      // "{media}" is a placeholder in addresses that the server must replace before answering.
      QVERIFY2(!answer.contains("{media}"), path);
      answers += answer;
    }
    const QJsonObject course = get("/courses/ds-101", demo_).object();
    answers += QJsonDocument(course).toJson(QJsonDocument::Compact);
    const QJsonObject unit = get("/courses/ds-101/units/u1", demo_).object();
    answers += QJsonDocument(unit).toJson(QJsonDocument::Compact);
    QVERIFY(!answers.contains("{media}"));
    for (const QJsonValue& v : unit.value("videos").toArray())
      QVERIFY(v.toObject().value("image").toString().contains("/media/pictures/lesson/"));

    for (const QJsonValue& c : get("/courses", demo_).array())
      for (const char* key : {"image", "thumbnail"}) QVERIFY2(!c.toObject().value(key).toString().isEmpty(), key);
    QVERIFY(!get("/me", demo_).object().value("image").toString().isEmpty());

    // Matches a complete quoted address in the compact JSON and captures it without the quotes.
    static const QRegularExpression address(QStringLiteral("\"(http://[^\"]+/media/pictures/[^\"]+)\""));
    QSet<QString> pictures;
    // The set drops repeats, so a picture named by several answers is fetched once.
    for (auto it = address.globalMatch(QString::fromUtf8(answers)); it.hasNext();) pictures << it.next().captured(1);
    // Guards the loop below, which would pass without checking anything if no address matched.
    QVERIFY2(pictures.size() > 20, qPrintable(QString::number(pictures.size())));
    for (const QString& url : pictures) {
      QVERIFY2(url.startsWith(server_.apiOrigin()), qPrintable(url));
      const auto picture = httpCall("GET", url);
      // The body must begin with the PNG signature, so an error page sent with status 200 doesn't
      // pass.
      QVERIFY2(picture.status == 200 && picture.body.startsWith("\x89PNG"), qPrintable(url));
    }
    // A picture for an unknown course is refused, not drawn as a generic one, so the successes
    // above mean something.
    QCOMPARE(httpCall("GET", server_.apiOrigin() + "/media/pictures/course/no-such-course.png").status, 404);
  }
};

QTEST_GUILESS_MAIN(TestDevServerCatalogue)

}  // namespace tst_devserver_catalogue

#include "tst_devserver_catalogue.moc"
