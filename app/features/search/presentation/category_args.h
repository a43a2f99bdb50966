#pragma once

#include "app/core/course/course.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace velmora {

// What the category and programme pages show, handed to them as their route's extra value: the
// list is the one the explore page had when it opened them; they load nothing themselves.
struct CategoryArgs {
  QString title;
  QString blurb;
  QString label;  // the kind of list, in the student's language: "Category" or "Program"
  QList<Course> courses;
};

}  // namespace velmora

Q_DECLARE_METATYPE(velmora::CategoryArgs)
