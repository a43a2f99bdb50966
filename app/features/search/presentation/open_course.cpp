/*
 * Turns a course id into a route and opens it; only the encoding sits in the try block, so a
 * rejected id ends the call quietly while errors from opening the page still reach the caller.
 */
#include "app/features/search/presentation/open_course.h"

#include "app/core/error/exceptions.h"
#include "app/core/router/page_context.h"
#include "app/core/utils/path_segment.h"

namespace velmora {

void openCourse(PageContext& pages, const QString& courseId) {
  QString segment;
  try {
    segment = pathSegment(courseId);
  } catch (const ArgumentError&) {
    return;
  }
  pages.open(QStringLiteral("/subject/") + segment);
}

}  // namespace velmora
