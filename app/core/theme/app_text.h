#pragma once

#include "app/core/theme/text_style.h"
#include "app/core/utils/qml_dependency.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace velmora {

// The optional values of a text style. Sizes are design pixels; `lh` is a line height in design
// pixels, `height` a multiplier; `ls` wins over `letterSpacing`.
struct TextOptions {
  std::optional<QColor> color;
  std::optional<double> height;
  std::optional<double> letterSpacing;
  std::optional<double> lh;
  std::optional<double> ls;
  std::optional<int> weight;

  // From a QML object: { color, height, letterSpacing, lh, ls, weight }.
  static TextOptions fromMap(const QVariantMap& map);
};

// The app's text styles. Every size is in design pixels and is multiplied by the scale factor.
class AppText : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* sansFamily = "Funnel Sans";
  static constexpr const char* displayFamily = "Funnel Display";
  static constexpr const char* brandFamily = "Ambit";

  static TextStyle sans(double size, const TextOptions& options = {});
  static TextStyle display(double size, const TextOptions& options = {});
  static TextStyle apercu(double size, double lineHeight, const TextOptions& options = {});
  static TextStyle body();
  static TextStyle headline();
  static TextStyle brand();
  // The course tag's label (`CourseTag`).
  static TextStyle courseTag();
  // A design size scaled; an absent value stays absent.
  static std::optional<double> px(std::optional<double> value);

  // Emits `stylesChanged` when the scale factor or the palette changes.
  static AppText* instance();

 signals:
  void stylesChanged();

 private:
  AppText();
};

// `AppText` in QML. `AppText.sans(16, { weight: 600 })` and the style properties are evaluated
// again when the scale or the palette changes.
class AppTextQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppText)
  QML_SINGLETON
  Q_PROPERTY(velmora::TextStyle body READ body NOTIFY stylesChanged FINAL)
  Q_PROPERTY(velmora::TextStyle headline READ headline NOTIFY stylesChanged FINAL)
  Q_PROPERTY(velmora::TextStyle brand READ brand NOTIFY stylesChanged FINAL)
  Q_PROPERTY(velmora::TextStyle courseTag READ courseTag NOTIFY stylesChanged FINAL)
 public:
  static AppTextQml* create(QQmlEngine* engine, QJSEngine*);

  TextStyle body() const { return AppText::body(); }
  TextStyle headline() const { return AppText::headline(); }
  TextStyle brand() const { return AppText::brand(); }
  TextStyle courseTag() const { return AppText::courseTag(); }

  Q_INVOKABLE velmora::TextStyle sans(double size, const QVariantMap& options = {});
  Q_INVOKABLE velmora::TextStyle display(double size, const QVariantMap& options = {});
  Q_INVOKABLE velmora::TextStyle apercu(double size, double lineHeight, const QVariantMap& options = {});

 signals:
  void stylesChanged();

 private:
  explicit AppTextQml(QJSEngine* engine);
  QJSEngine* engine_;
  QmlDependency dependency_;
};

}  // namespace velmora
