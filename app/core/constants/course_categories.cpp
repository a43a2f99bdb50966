#include "app/core/constants/course_categories.h"

#include "app/core/strings/app_strings.h"

#include <QRegularExpression>

namespace velmora {

CourseCategorySet::CourseCategorySet()
    : all_{
          {QStringLiteral("program-core"), AppStrings::programCore(), AppStrings::theSubjectsYourProgramIsBuilt()},
          {QStringLiteral("program-elective"), AppStrings::programElective(), AppStrings::pickTheElectivesYouWantTo()},
          {QStringLiteral("open-elective"), AppStrings::openElective(), AppStrings::electivesOpenToStudentsFromAny()},
          {QStringLiteral("university-core"), AppStrings::universityCore(), AppStrings::theCoursesEveryStudentInYour()},
          {QStringLiteral("faculty-core"), AppStrings::facultyCore(),
           AppStrings::theFoundationsSharedAcrossYourFaculty()},
          {QStringLiteral("management-basket"), AppStrings::managementBasket(),
           AppStrings::managementAndBusinessCoursesToRound()},
      } {}

const CourseCategorySet& CourseCategorySet::process() {
  static const CourseCategorySet set;
  return set;
}

std::optional<CourseCategory> CourseCategorySet::find(const QString& text) const {
  const QString wanted = text.trimmed().toLower();
  for (const auto& category : all_) {
    if (category.slug() == wanted || category.name().toLower() == wanted) return category;
  }
  return std::nullopt;
}

QString CourseCategorySet::nameOf(const QString& text) const {
  if (auto category = find(text)) return category->name();
  static const QRegularExpression separators(QStringLiteral("[-_\\s]+"));
  QStringList words = text.split(separators, Qt::SkipEmptyParts);
  for (auto& word : words) word[0] = word[0].toUpper();
  return words.join(QLatin1Char(' '));
}

QString CourseCategorySet::blurbFor(const QString& category, int count) const {
  const auto found = find(category);
  const QString blurb = found ? found->blurb() : AppStrings::coursesForYourSemester();
  // "course"/"courses" stay English in every language.
  return blurb + QStringLiteral(" (") + QString::number(count) +
         (count == 1 ? QStringLiteral(" course)") : QStringLiteral(" courses)"));
}

const std::vector<CourseCategory>& CourseCategory::all() { return CourseCategorySet::process().all(); }
const CourseCategory& CourseCategory::programCore() { return all()[0]; }
const CourseCategory& CourseCategory::programElective() { return all()[1]; }
const CourseCategory& CourseCategory::openElective() { return all()[2]; }
const CourseCategory& CourseCategory::universityCore() { return all()[3]; }
const CourseCategory& CourseCategory::facultyCore() { return all()[4]; }
const CourseCategory& CourseCategory::managementBasket() { return all()[5]; }

std::optional<CourseCategory> CourseCategory::find(const QString& text) {
  return CourseCategorySet::process().find(text);
}
QString CourseCategory::nameOf(const QString& text) { return CourseCategorySet::process().nameOf(text); }
QString CourseCategory::blurbFor(const QString& category, int count) {
  return CourseCategorySet::process().blurbFor(category, count);
}

}  // namespace velmora
