#pragma once

#include <QString>

namespace velmora {

class PageContext;

// Pushes the course page of a course ("/subject/<id>", the id as one percent-encoded segment).
// An id that cannot be one segment (empty, "." or "..") opens nothing.
void openCourse(PageContext& pages, const QString& courseId);

}  // namespace velmora
