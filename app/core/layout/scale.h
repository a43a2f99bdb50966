#pragma once

#include "app/core/utils/qml_dependency.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace velmora {

// The one process-wide UI scale factor: 110/103 while the window is narrower than 600 logical
// pixels, else 1. Screens write every design size through it (`ScaleNum::s`, `AppScale.s` in QML).
class Scale : public QObject {
  Q_OBJECT
 public:
  static constexpr double narrowFactor = 110.0 / 103.0;
  static constexpr double narrowBelow = 600.0;

  // Read lazily: the first read takes the width of the first window the platform reports.
  static double factor();
  // The factor a window of this logical width wants (1 when the width is not a number).
  static double factorForWidth(double logicalWidth);

  // Written only by `ScaleHost`; notifies when the value changes.
  static void setFactor(double factor);

  // Emits `factorChanged` whenever the factor changes.
  static Scale* instance();

 signals:
  void factorChanged();

 private:
  Scale() = default;
  static double initial();
};

// A design size in logical pixels, scaled: `ScaleNum::s(16)`.
struct ScaleNum {
  static double s(double n) { return n * Scale::factor(); }
};

// `Scale` in QML, named `AppScale` there because Qt Quick has a `Scale` transform:
// `AppScale.factor`, and `AppScale.s(16)`, which bindings evaluate again on a change.
class ScaleQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppScale)
  QML_SINGLETON
  Q_PROPERTY(double factor READ factor NOTIFY factorChanged FINAL)
 public:
  static ScaleQml* create(QQmlEngine* engine, QJSEngine*);

  double factor() const { return Scale::factor(); }
  Q_INVOKABLE double s(double n);

 signals:
  void factorChanged();

 private:
  explicit ScaleQml(QJSEngine* engine);
  QJSEngine* engine_;
  QmlDependency dependency_;
};

}  // namespace velmora
