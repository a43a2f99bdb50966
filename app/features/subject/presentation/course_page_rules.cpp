#include "app/features/subject/presentation/course_page_rules.h"

#include <cmath>

namespace velmora {

namespace {

// Averages are means of whole ratings; this keeps a mean such as 3.45, which a double holds a hair
// below or above, on the side its decimal form says.
constexpr double kNudge = 1e-9;

}  // namespace

LockedUnitAction lockedUnitAction(const Course& course, const CourseUnit& unit) {
  if (course.preRegistration() && course.purchased()) return LockedUnitAction::preRegistered;
  const bool purchasable = unit.purchasable.value_or(unit.index > 2);
  return purchasable ? LockedUnitAction::buy : LockedUnitAction::reserved;
}

QString planDescription(const QString& description) {
  const qsizetype cut = description.indexOf(QStringLiteral(" of both"));
  return (cut < 0 ? description : description.left(cut)) + QLatin1Char('.');
}

std::optional<qint64> struckPlanPrice(const SubjectDetail& detail) {
  if (!detail.course.preRegistration()) return std::nullopt;
  const qint64 reference = detail.course.regularPrice().value_or(detail.course.price());
  if (detail.plan.price < reference) return reference;
  return std::nullopt;
}

QString averageRatingText(double average) {
  const double tenths = std::floor(average * 10 + 0.5 + kNudge);
  return QString::number(tenths / 10, 'f', 1);
}

int averageRatingStars(double average) { return int(std::floor(average + 0.5 + kNudge)); }

}  // namespace velmora
