#pragma once

#include "app/core/theme/text_style.h"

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

// The text styles of a course card's title (and a category tile's name) and of its code.
TextStyle catalogueTitleStyle();
TextStyle catalogueCodeStyle();

// The catalogue views' rules for QML: `CatalogueViews.courseCardHeight` follows the scale;
// `titleStyle` and `codeStyle` follow the scale and the palette (made once for all the cards
// and tiles rather than once for each); `CatalogueViews.categoryIcon(name)`,
// `CatalogueViews.branchIcon(name)`.
class CatalogueViews : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double courseCardHeight READ cardHeight NOTIFY courseCardHeightChanged FINAL)
  Q_PROPERTY(velmora::TextStyle titleStyle READ titleStyle NOTIFY stylesChanged FINAL)
  Q_PROPERTY(velmora::TextStyle codeStyle READ codeStyle NOTIFY stylesChanged FINAL)

 public:
  explicit CatalogueViews(QObject* parent = nullptr);

  double cardHeight() const { return courseCardHeight(); }
  TextStyle titleStyle() const { return catalogueTitleStyle(); }
  TextStyle codeStyle() const { return catalogueCodeStyle(); }
  Q_INVOKABLE static int categoryIcon(const QString& name) { return velmora::categoryIcon(name); }
  Q_INVOKABLE static int branchIcon(const QString& name) { return velmora::branchIcon(name); }

 signals:
  void courseCardHeightChanged();
  void stylesChanged();
};

}  // namespace velmora
