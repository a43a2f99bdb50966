#include "app/core/layout/scale.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QWindow>

#include <cmath>
#include <optional>

namespace velmora {

namespace {
std::optional<double> g_factor;
}

double Scale::initial() {
  const QWindowList windows = QGuiApplication::topLevelWindows();
  if (windows.isEmpty()) return 1.0;
  // Window geometry is already in logical pixels.
  return factorForWidth(windows.first()->width());
}

double Scale::factor() {
  if (!g_factor) g_factor = initial();
  return *g_factor;
}

double Scale::factorForWidth(double logicalWidth) {
  if (std::isnan(logicalWidth)) return 1.0;
  return logicalWidth < narrowBelow ? narrowFactor : 1.0;
}

void Scale::setFactor(double factor) {
  const bool changed = !g_factor || *g_factor != factor;
  g_factor = factor;
  if (changed) emit instance()->factorChanged();
}

Scale* Scale::instance() {
  static auto* scale = new Scale;
  return scale;
}

ScaleQml::ScaleQml(QJSEngine* engine) : engine_(engine) {
  connect(Scale::instance(), &Scale::factorChanged, this, [this] {
    dependency_.notify();
    emit factorChanged();
  });
}

ScaleQml* ScaleQml::create(QQmlEngine* engine, QJSEngine*) { return new ScaleQml(engine); }

double ScaleQml::s(double n) {
  dependency_.capture(engine_);
  return n * Scale::factor();
}

}  // namespace velmora
