#include "tests/fakes/fake_input_panel.h"

#include <QtGui/private/qinputmethod_p.h>
#include <QtGui/qpa/qplatforminputcontext.h>
#include <QGuiApplication>

namespace velmora::test {

class FakeInputPanel::Context : public QPlatformInputContext {
 public:
  bool isValid() const override { return true; }
  bool isInputPanelVisible() const override { return visible; }
  QRectF keyboardRect() const override { return visible ? rect : QRectF(); }

  bool visible = false;
  QRectF rect;
};

FakeInputPanel::FakeInputPanel() : context_(std::make_unique<Context>()) {
  QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = context_.get();
}

FakeInputPanel::~FakeInputPanel() {
  QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = nullptr;
  // Whatever followed the panel sees the platform's again.
  context_->emitInputPanelVisibleChanged();
  context_->emitKeyboardRectChanged();
}

void FakeInputPanel::show(const QRectF& rect) {
  context_->rect = rect;
  context_->visible = true;
  context_->emitKeyboardRectChanged();
  context_->emitInputPanelVisibleChanged();
}

void FakeInputPanel::hide() {
  context_->visible = false;
  context_->emitInputPanelVisibleChanged();
  context_->emitKeyboardRectChanged();
}

}  // namespace velmora::test
