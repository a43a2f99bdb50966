/*
 * Holds the display rules the catalogue screens share: card height, text styles, icons picked from
 * names, and the tag of a course. They are free functions, so C++ code can call them directly, as
 * CourseListModel does with tagFor, while the CatalogueViews singleton passes the others on to
 * QML. The singleton stores no values: its getters compute afresh, and its signals tell QML
 * bindings when to read again.
 */
#include "app/features/search/presentation/catalogue_views.h"

#include "app/core/course/course.h"
#include "app/core/layout/scale.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_text.h"

#include <initializer_list>

namespace velmora {

namespace {

// Glyphs of the pinned icon font.
namespace glyph {
constexpr int shapes = 58547;         // electives
constexpr int landmark = 57914;       // university courses
constexpr int bookOpen = 57439;       // core courses, and programmes of no known kind
constexpr int flask = 57557;          // labs
constexpr int graduationCap = 57908;  // any other category
constexpr int cpu = 57513;            // computing
constexpr int circuitBoard = 58371;   // electronics
constexpr int cog = 58123;            // mechanical
constexpr int hardHat = 57582;        // civil
constexpr int dna = 58259;            // life sciences
}  // namespace glyph

bool containsAny(const QString& text, std::initializer_list<const char*> parts) {
  // The match is case-sensitive, so the caller lowers the text first and the parts must be given
  // in lower case.
  for (const char* part : parts)
    if (text.contains(QLatin1String(part))) return true;
  return false;
}

}  // namespace

double courseCardHeight() { return ScaleNum::s(218); }

TextStyle catalogueTitleStyle() {
  return AppText::sans(14, {.color = AppColors::blackPearl(), .lh = 18, .weight = 600});
}

TextStyle catalogueCodeStyle() { return AppText::sans(13, {.color = AppColors::textBlack60(), .lh = 18}); }

int categoryIcon(const QString& name) {
  const QString n = name.toLower();
  // The first match wins, so the order matters: "Core Elective" gets the elective icon, not the
  // core one.
  if (n.contains(QLatin1String("elective"))) return glyph::shapes;
  if (n.contains(QLatin1String("university"))) return glyph::landmark;
  if (n.contains(QLatin1String("core"))) return glyph::bookOpen;
  if (n.contains(QLatin1String("lab"))) return glyph::flask;
  return glyph::graduationCap;
}

int branchIcon(const QString& name) {
  const QString n = name.toLower();
  // Tested before electronics: "Electronics and Computer Engineering" contains both "computer" and
  // "electr", and gets the computing icon.
  if (containsAny(n, {"computer", "information", "data"})) return glyph::cpu;
  if (containsAny(n, {"electr", "communication"})) return glyph::circuitBoard;
  if (n.contains(QLatin1String("mechanic"))) return glyph::cog;
  if (n.contains(QLatin1String("civil"))) return glyph::hardHat;
  if (n.contains(QLatin1String("bio"))) return glyph::dna;
  return glyph::bookOpen;
}

QString tagFor(const Course& course) {
  // Only one tag is given, so a purchased course that is also open for pre-registration shows as
  // subscribed.
  if (course.purchased()) return AppStrings::subscribed();
  if (course.enrolled()) return AppStrings::enrolled();
  if (course.preRegistration()) return AppStrings::preRegister();
  return {};
}

CatalogueViews::CatalogueViews(QObject* parent) : QObject(parent) {
  connect(Scale::instance(), &Scale::factorChanged, this, &CatalogueViews::courseCardHeightChanged);
  connect(AppText::instance(), &AppText::stylesChanged, this, &CatalogueViews::stylesChanged);
}

}  // namespace velmora
