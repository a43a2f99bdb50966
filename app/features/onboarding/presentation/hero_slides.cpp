/*
 * Pairs the titles and texts of the hero's four slides in a fixed order, reading the strings anew
 * on each call instead of keeping a list.
 */
#include "app/features/onboarding/presentation/hero_slides.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

QList<HeroSlide> heroSlides() {
  return {
      {AppStrings::hackThroughYourSchedules(), AppStrings::notesImportantQuestionsFlashcardsAndQuizzes()},
      {AppStrings::velmoraHasTurnedOne(), AppStrings::aYearOfHelpingStudentsRevise()},
      {AppStrings::usersPassedWithVelmora(), AppStrings::shortFocusedRevisionBuiltAroundYour()},
      {AppStrings::hearItFromOurStudents(), AppStrings::studentsShareHowVelmoraKeptThem()},
  };
}

}  // namespace velmora
