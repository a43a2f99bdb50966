#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

class CourseCategorySet;

// One of the six fixed course categories. `name` and `blurb` are in the language that was current
// when the categories were first used; they stay so for the life of the process.
class CourseCategory {
 public:
  CourseCategory(QString slug, QString name, QString blurb)
      : slug_(std::move(slug)), name_(std::move(name)), blurb_(std::move(blurb)) {}

  const QString& slug() const { return slug_; }
  const QString& name() const { return name_; }
  const QString& blurb() const { return blurb_; }
  bool operator==(const CourseCategory&) const = default;

  // The six, in their fixed order.
  static const CourseCategory& programCore();
  static const CourseCategory& programElective();
  static const CourseCategory& openElective();
  static const CourseCategory& universityCore();
  static const CourseCategory& facultyCore();
  static const CourseCategory& managementBasket();
  static const std::vector<CourseCategory>& all();

  // The category whose slug, or whose name in lower case, equals the trimmed, lower-cased text.
  static std::optional<CourseCategory> find(const QString& text);
  // The category's display name; an unknown text split at "-", "_" and spaces and capitalised.
  static QString nameOf(const QString& text);
  // The category's blurb (or a general one) followed by the count: "… (3 courses)".
  static QString blurbFor(const QString& category, int count);

 private:
  QString slug_;
  QString name_;
  QString blurb_;
};

// The six categories with names and blurbs in the language current at construction. The process
// keeps one (`CourseCategory::all`); tests build their own for each language.
class CourseCategorySet {
 public:
  CourseCategorySet();

  const std::vector<CourseCategory>& all() const { return all_; }
  std::optional<CourseCategory> find(const QString& text) const;
  QString nameOf(const QString& text) const;
  // The general blurb of an unknown category is in the language current at the call.
  QString blurbFor(const QString& category, int count) const;

  static const CourseCategorySet& process();

 private:
  std::vector<CourseCategory> all_;
};

}  // namespace velmora
