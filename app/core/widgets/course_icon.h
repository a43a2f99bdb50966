#pragma once

#include <QString>

namespace velmora {

class Course;

// The icon-font code point of a course. The server names course icons by code point; a course
// without a usable one (0, negative, or 61239, which the font leaves blank) gets one of five
// fixed glyphs picked by a stable hash of its id, so it looks the same on every run.
int courseIcon(const QString& id, int icon);
// The same for a course: its own icon, or its fallback.
int courseIcon(const Course& course);

}  // namespace velmora
