#pragma once

#include <QRectF>

#include <memory>

namespace velmora::test {

// An on-screen keyboard for tests: while it lives, `Qt.inputMethod` (QGuiApplication's input
// method) reports this panel's visibility and rectangle instead of the platform's, which on a
// Linux desktop never shows one.
class FakeInputPanel {
 public:
  FakeInputPanel();
  ~FakeInputPanel();
  FakeInputPanel(const FakeInputPanel&) = delete;
  FakeInputPanel& operator=(const FakeInputPanel&) = delete;

  // The keyboard rises over `rect` (window coordinates) or goes away.
  void show(const QRectF& rect);
  void hide();

 private:
  class Context;
  std::unique_ptr<Context> context_;
};

}  // namespace velmora::test
