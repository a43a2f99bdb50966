// The shared course value, its JSON reader and the six course categories.
#include "app/core/constants/course_categories.h"
#include "app/core/course/course.h"
#include "app/core/course/course_json.h"
#include "app/core/error/exceptions.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/json_read.h"

#include <QtTest>

#include <functional>

using namespace velmora;

namespace {

// JSON written with single quotes, for readability in the case tables (moc misreads raw strings holding "#").
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

// The smallest valid course; each case patches it.
Json baseJson() {
  // The category is given as a slug here but expected as the name "Program Core" in baseFields(),
  // so the cases that leave it alone also check that conversion.
  return jsonOf(
      "{'id': 'c1', 'code': 'CS101', 'title': 'Data Structures', 'category': 'program-core',"
      "'description': 'Lists and trees.', 'price': 499}");
}

// What baseJson() should read as. Members not named here keep the defaults of Course::Fields,
// which is also what the cases with null or ignored input expect.
Course::Fields baseFields() {
  return {.id = "c1",
          .code = "CS101",
          .title = "Data Structures",
          .category = "Program Core",
          .description = "Lists and trees.",
          .price = 499};
}

// `patch` members replace (or add) members of the base; `drop` removes one.
Json patched(const char* patch, const char* drop = nullptr) {
  Json json = baseJson();
  const Json changes = jsonOf(patch);
  // A null in the patch is stored as a null member, not removed, so "present but null" and
  // "absent" remain separate cases; drop is for the second.
  for (const auto& [key, value] : changes.items()) json[key] = value;
  if (drop) json.erase(drop);
  return json;
}

// expect edits a copy of baseFields(), so a case states only what differs from the base course. An
// empty function means the patch must have no effect.
struct ReadCase {
  const char* name;
  const char* patch;
  const char* drop;
  std::function<void(Course::Fields&)> expect;
};

// Type stands for a member that is missing or of the wrong kind, Format for a text of the right
// kind that can't be parsed.
enum class Fails { Type, Format };
struct FailCase {
  const char* name;
  const char* patch;
  const char* drop;
  Fails fails;
};

}  // namespace

// Reads small JSON courses and compares them with expected values, then checks failures, equality
// and the category lookups. Most cases start from one valid course: patched() changes its JSON,
// and a matching edit is made to the expected fields. The language matters throughout, since
// category names are texts in the language in use.
class TestCourse : public QObject {
  Q_OBJECT

 private slots:
  // The process's category names are fixed at their first use, so English has to be set before a
  // test can trigger it; cleanup() alone would come too late for the first one.
  void initTestCase() { AppStrings::use("en"); }
  void cleanup() { AppStrings::use("en"); }

  void readsEveryMemberByItsRule() {
    const QColor colour(0x1A, 0x2B, 0x3C);
    // Numbers round with halves away from zero: 49.5 gives 50 and -0.5 gives -1. Flags count only
    // as real JSON booleans, so the text 'false' leaves the default. A colour needs exactly six
    // hex digits once '#' is taken out, and the number 123456 is read through its digits as
    // #123456. Unknown categories are split at separators and only the first letter of each word
    // is raised, so 'iOS-dev' gives "IOS Dev". Date fractions are cut to milliseconds.
    const ReadCase cases[] = {
        {"defaults", "{}", nullptr, [](auto&) {}},
        {"halves round away from zero", "{'progress': 49.5, 'price': 299.4, 'regular_price': 599.5}", nullptr,
         [](auto& f) { f.progress = 50, f.price = 299, f.regularPrice = 600; }},
        {"negative half", "{'progress': -0.5}", nullptr, [](auto& f) { f.progress = -1; }},
        {"null optionals",
         "{'progress': null, 'regular_price': null, 'icon': null, 'image': null,"
         "'thumbnail': null, 'available_from': null, 'tag': null}",
         nullptr, [](auto&) {}},
        {"enrolled null", "{'enrolled': null}", nullptr, [](auto&) {}},
        {"enrolled false", "{'enrolled': false}", nullptr, [](auto& f) { f.enrolled = false; }},
        {"enrolled text false", "{'enrolled': 'false'}", nullptr, [](auto&) {}},
        {"purchased text true", "{'purchased': 'true', 'pre_registration': 1}", nullptr, [](auto&) {}},
        {"purchased true", "{'purchased': true, 'pre_registration': true}", nullptr,
         [](auto& f) { f.purchased = true, f.preRegistration = true; }},
        {"colour with hash", "{'image_color': '#1A2b3C'}", nullptr, [&](auto& f) { f.imageColor = colour; }},
        {"colour without hash", "{'image_color': '1a2b3c'}", nullptr, [&](auto& f) { f.imageColor = colour; }},
        {"hash inside", "{'image_color': '1a2b#3c'}", nullptr, [&](auto& f) { f.imageColor = colour; }},
        {"three digits", "{'image_color': '#abc'}", nullptr, [](auto&) {}},
        {"eight digits", "{'image_color': '#1a2b3c4d'}", nullptr, [](auto&) {}},
        {"not hexadecimal", "{'image_color': '#1a2b3g'}", nullptr, [](auto&) {}},
        {"colour as number", "{'image_color': 123456}", nullptr,
         [](auto& f) { f.imageColor = QColor(0x12, 0x34, 0x56); }},
        {"tag given", "{'tag': 'Lab'}", nullptr, [](auto& f) { f.tag = "Lab"; }},
        {"texts of other kinds", "{'image': 5, 'thumbnail': true}", nullptr,
         [](auto& f) { f.image = "5", f.thumbnail = "true"; }},
        {"icon rounded", "{'icon': 57454.6}", nullptr, [](auto& f) { f.icon = 57455; }},
        {"slug in capitals, spaced", "{'category': ' PROGRAM-ELECTIVE '}", nullptr,
         [](auto& f) { f.category = "Program Elective"; }},
        {"name in lower case", "{'category': 'faculty core'}", nullptr, [](auto& f) { f.category = "Faculty Core"; }},
        {"unknown with underscore", "{'category': 'lab_work'}", nullptr, [](auto& f) { f.category = "Lab Work"; }},
        {"unknown, runs of separators", "{'category': ' data--science_ \\tlab '}", nullptr,
         [](auto& f) { f.category = "Data Science Lab"; }},
        {"unknown keeps the rest of each word", "{'category': 'iOS-dev'}", nullptr,
         [](auto& f) { f.category = "IOS Dev"; }},
        {"empty category", "{'category': ''}", nullptr, [](auto& f) { f.category = ""; }},
        {"date, space and long fraction", "{'available_from': '2026-03-01 09:30:15.123456Z'}", nullptr,
         [](auto& f) { f.availableFrom = QDateTime(QDate(2026, 3, 1), QTime(9, 30, 15, 123), Qt::UTC); }},
        {"date without offset is local", "{'available_from': '2026-03-01T09:30:00'}", nullptr,
         [](auto& f) { f.availableFrom = QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::LocalTime); }},
    };
    for (const auto& c : cases) {
      // A fresh copy for each case, because expect changes it in place and one case's edits must
      // not reach the next.
      Course::Fields expected = baseFields();
      c.expect(expected);
      const Course read = courseFromJson(patched(c.patch, c.drop));
      // Compares whole courses, so a patch that disturbs some other compared member fails too. The
      // case name is the message, as all cases share this one line.
      QVERIFY2(read == Course(expected), c.name);
    }
  }

  void malformedCoursesFail() {
    // Tolerance differs by member: a number is accepted as text for image and thumbnail, but title
    // and tag reject one. A price written as text fails as well, so numbers are not parsed out of
    // strings.
    const FailCase cases[] = {
        {"no id", "{}", "id", Fails::Type},
        {"no price", "{}", "price", Fails::Type},
        {"category null", "{'category': null}", nullptr, Fails::Type},
        {"title a number", "{'title': 7}", nullptr, Fails::Type},
        {"price as text", "{'price': '299'}", nullptr, Fails::Type},
        {"progress as text", "{'progress': '50'}", nullptr, Fails::Type},
        {"icon as flag", "{'icon': true}", nullptr, Fails::Type},
        {"tag a number", "{'tag': 2}", nullptr, Fails::Type},
        {"date a number", "{'available_from': 20260301}", nullptr, Fails::Type},
        {"date not a date", "{'available_from': 'next week'}", nullptr, Fails::Format},
    };
    for (const auto& c : cases) {
      // Reset for each case. If nothing is thrown both stay false and the check below fails, so a
      // malformed course that is quietly accepted is caught too.
      bool typeError = false, formatError = false;
      try {
        courseFromJson(patched(c.patch, c.drop));
      } catch (const TypeError&) {
        typeError = true;
      } catch (const FormatException&) {
        formatError = true;
      }
      QVERIFY2(c.fails == Fails::Type ? typeError : formatError, c.name);
    }
    // A top-level array is refused with the same error as a wrong member.
    QVERIFY_THROWS_EXCEPTION(TypeError, courseFromJson(jsonOf("[]")));

    // One course without a price fails the whole list it comes in.
    Json list = Json::array({baseJson(), patched("{}", "price"), baseJson()});
    // The loop is wrapped in a lambda called on the spot because the macro takes an expression.
    // The first course reads well and the second throws, so the third is never reached.
    // listOfObjects hands out pointers, so the list is kept in a named variable.
    QVERIFY_THROWS_EXCEPTION(TypeError, [&] {
      for (const Json* course : json::listOfObjects(list)) courseFromJson(*course);
    }());
  }

  void equalityCopyAndSubtitle() {
    const Course a = courseFromJson(patched("{'progress': 20}"));
    const Course b = courseFromJson(patched("{'progress': 20}"));
    QCOMPARE(a, b);
    // An empty optional means "keep the progress", so the copy equals its source.
    QCOMPARE(a.copyWith(std::nullopt), a);
    const Course moved = a.copyWith(60);
    QVERIFY(moved != a);
    QCOMPARE(moved.progress(), 60);
    // Setting the progress back to 20 restores equality, which shows that copyWith changed nothing
    // else that equality looks at.
    QCOMPARE(moved.copyWith(20), a);
    QVERIFY(courseFromJson(patched("{'image_color': '#000001'}")) != a);

    QCOMPARE(a.subtitle(), QStringLiteral("CS101 \u2022 Program Core"));
    // The separator is added even between two empty parts; the subtitle is not trimmed or dropped.
    QCOMPARE(Course({}).subtitle(), QStringLiteral(" \u2022 "));

    const QVariantMap map = a.toVariantMap();
    QCOMPARE(map.value("subtitle").toString(), a.subtitle());
    QCOMPARE(map.value("progress").toInt(), 20);
    // A course without an image colour gives an invalid value here, not a default colour, so a
    // reader of the map can tell that none was set.
    QVERIFY(!map.value("imageColor").isValid());
  }

  void categoriesAreFixedAtFirstUse() {
    // First use in English; a later language change leaves the process's names as they were.
    QCOMPARE(CourseCategory::all().size(), size_t(6));
    AppStrings::use("te");
    QCOMPARE(CourseCategory::programCore().name(), QStringLiteral("Program Core"));
    QCOMPARE(CourseCategory::managementBasket().slug(), QStringLiteral("management-basket"));
    QCOMPARE(CourseCategory::nameOf("open-elective"), QStringLiteral("Open Elective"));
    QStringList slugs;
    for (const auto& c : CourseCategory::all()) slugs << c.slug();
    // The order is part of the check, not just the membership, so moving a category in all() fails
    // here.
    QCOMPARE(slugs, QStringList({"program-core", "program-elective", "open-elective", "university-core", "faculty-core",
                                 "management-basket"}));
  }

  void findsBySlugOrNameInEachLanguage() {
    for (const char* code : {"en", "hi", "te"}) {
      AppStrings::use(code);
      // Built after use(), so this set takes its names from the language just chosen, unlike the
      // process-wide CourseCategory names, which stay as first read.
      const CourseCategorySet set;
      const QString name = AppStrings::universityCore();
      // Makes sure the Hindi and Telugu names exist and differ from the English one; otherwise the
      // lookups below could pass on untranslated text.
      QVERIFY2(!name.isEmpty() && (QString(code) == "en" || name != "University Core"), code);
      QCOMPARE(set.find(" University-CORE ")->name(), name);
      QCOMPARE(set.find(name)->slug(), QStringLiteral("university-core"));
      // Devanagari and Telugu have no capitals, so toUpper() matters only for English; in the
      // other two languages this checks the trimming of the spaces.
      QCOMPARE(set.find(name.toUpper() + "  ")->slug(), QStringLiteral("university-core"));
      QCOMPARE(set.nameOf("faculty-core"), AppStrings::facultyCore());
      // Part of a name or slug is not enough for a match, and a failed search gives an empty
      // result. Test it before using ->, as in the lookups above.
      QVERIFY(!set.find("faculty"));
      // The count comes from the caller and is appended in brackets, with the singular only for 1.
      // A slug that is unknown or empty falls back to the general blurb instead of failing.
      QCOMPARE(set.blurbFor("program-core", 2), AppStrings::theSubjectsYourProgramIsBuilt() + " (2 courses)");
      // The general blurb follows the language; "course"/"courses" stay English.
      QCOMPARE(set.blurbFor("lab_work", 1), AppStrings::coursesForYourSemester() + " (1 course)");
      QCOMPARE(set.blurbFor("", 0), AppStrings::coursesForYourSemester() + " (0 courses)");
    }
  }
};

// No GUI application is needed, because QColor is a plain value type. The moc file included below
// supplies the meta-object of the class defined in this .cpp.
QTEST_GUILESS_MAIN(TestCourse)
#include "tst_course.moc"
