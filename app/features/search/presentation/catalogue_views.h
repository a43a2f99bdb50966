#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora {

class Course;

// The height of a course card: 218 design pixels, scaled; read anew on every call.
double courseCardHeight();

// The icon-font code point of a course category, by its name: electives, university courses,
// core courses, labs, anything else.
int categoryIcon(const QString& name);

// The icon-font code point of a study programme, by its name: computing, electronics,
// mechanical, civil, life sciences, anything else (the core-category icon).
int branchIcon(const QString& name);

// The tag a catalogue course carries, in the current language: "Subscribed", "Enrolled",
// "Pre-register", or empty for none.
QString tagFor(const Course& course);

// The catalogue views' rules for QML: `CatalogueViews.courseCardHeight` follows the scale;
// `CatalogueViews.categoryIcon(name)`, `CatalogueViews.branchIcon(name)`.
class CatalogueViews : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double courseCardHeight READ cardHeight NOTIFY courseCardHeightChanged FINAL)

 public:
  explicit CatalogueViews(QObject* parent = nullptr);

  double cardHeight() const { return courseCardHeight(); }
  Q_INVOKABLE static int categoryIcon(const QString& name) { return velmora::categoryIcon(name); }
  Q_INVOKABLE static int branchIcon(const QString& name) { return velmora::branchIcon(name); }

 signals:
  void courseCardHeightChanged();
};

}  // namespace velmora
