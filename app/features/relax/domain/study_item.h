#pragma once

#include <QString>

namespace velmora {

// One relax card: what the dashboard shows for an exercise, from the server's `relax` list or
// the built-in catalogue.
struct StudyItem {
  QString title;
  QString subtitle;
  QString kind;   // a duration label such as "2 min"
  QString image;  // the address of a web picture; "" for none
  QString slug;   // the exercise it opens; "" for none

  bool operator==(const StudyItem&) const = default;
};

}  // namespace velmora
