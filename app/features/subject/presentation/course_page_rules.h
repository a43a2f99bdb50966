#pragma once

#include "app/features/subject/domain/entities/subject_detail.h"

#include <QString>

#include <optional>

namespace velmora {

// What a tap on a locked unit of the course page leads to.
enum class LockedUnitAction {
  preRegistered,  // the course is bought ahead of its start: say from when
  buy,            // the unit comes with a purchase: offer the packages (or the plan)
  reserved,       // the unit is not for sale: say why
};

// A bought pre-registration course says it is pre-registered; otherwise a unit can be bought when
// it says so, or, when it does not say, from the third unit on.
LockedUnitAction lockedUnitAction(const Course& course, const CourseUnit& unit);

// The plan sheet's description: the course description cut before its first " of both", then
// always one full stop.
QString planDescription(const QString& description);

// The reference price the plan sheet strikes through: for a pre-registration course whose plan
// costs less than the course's regular price (its price when it has none); none otherwise.
std::optional<qint64> struckPlanPrice(const SubjectDetail& detail);

// The average rating with one decimal, an exact half rounded up ("2.3" for 2.25, "4.0" for 4).
QString averageRatingText(double average);
// The average as whole stars, halves away from zero (3.45 gives 3, 3.5 gives 4).
int averageRatingStars(double average);

}  // namespace velmora
