#include "app/core/widgets/overlay_scope.h"

#include <private/qquickitem_p.h>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>

namespace velmora {

namespace {

// A control that can take the focus back: still in a window, shown and enabled all the way up.
bool canTakeFocus(QQuickItem* item) { return item && item->window() && item->isVisible() && item->isEnabled(); }

// The window's own root or a popup's item (which takes the focus as the popup opens): never the
// control an overlay gives the focus back to.
bool isHolder(QQuickItem* item) {
  return !item || !item->window() || item == item->window()->contentItem() || item->inherits("QQuickPopupItem") ||
         item->inherits("QQuickOverlay");
}

// The popup whose content `item` is, if any: a popup's item sits in the window only while the
// popup is open, the popup itself keeps the item it is placed on.
QObject* popupOf(const QQuickItem* item) {
  const QQuickItem* top = item;
  while (top->parentItem()) top = top->parentItem();
  return top->inherits("QQuickPopupItem") ? top->parent() : nullptr;
}

}  // namespace

OverlayScope::OverlayScope(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemIsFocusScope);
  // Tab stays among the controls inside once one of them has the focus, and Tab from outside
  // skips the overlay.
  QQuickItemPrivate::get(this)->isTabFence = true;
}

OverlayScope::~OverlayScope() {
  if (open_) release();
}

void OverlayScope::setOpen(bool open) {
  if (open_ == open) return;
  open_ = open;
  if (completed_) open_ ? hold() : release();
  emit openChanged();
}

void OverlayScope::setPrimary(QQuickItem* primary) {
  if (primary_ == primary) return;
  primary_ = primary;
  emit primaryChanged();
  if (open_ && completed_ && primary && primary->isVisible()) enter();
}

void OverlayScope::setClosable(bool closable) {
  if (closable_ == closable) return;
  closable_ = closable;
  emit closableChanged();
}

void OverlayScope::componentComplete() {
  QQuickItem::componentComplete();
  completed_ = true;
  if (QObject* popup = popupOf(this)) {
    popup_ = popup;
    connect(popup, SIGNAL(parentChanged()), this, SLOT(watch()));
  }
  watch();
  if (open_) hold();
}

QQuickWindow* OverlayScope::hostWindow() const {
  if (window()) return window();
  const auto* placed = popup_ ? popup_->property("parent").value<QQuickItem*>() : nullptr;
  return placed ? placed->window() : nullptr;
}

void OverlayScope::watch() {
  QQuickWindow* host = hostWindow();
  if (host == watched_) return;
  disconnect(watching_);
  watched_ = host;
  if (host) {
    watching_ = connect(host, &QQuickWindow::activeFocusItemChanged, this, &OverlayScope::noteFocus);
    noteFocus();
  }
}

bool OverlayScope::holds(QQuickItem* item) const {
  for (QQuickItem* up = item; up; up = up->parentItem())
    if (up == this) return true;
  return false;
}

void OverlayScope::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange && completed_) watch();
}

void OverlayScope::noteFocus() {
  if (!open_) remember(watched_ ? watched_->activeFocusItem() : nullptr);
}

void OverlayScope::remember(QQuickItem* focused) {
  if (isHolder(focused) || holds(focused)) return;
  // A control that is disabled or hidden (as what an overlay covers is, when it opens) hands the
  // focus up to a scope around it: it stays the one to give the focus back to.
  if (lastOutside_ && !canTakeFocus(lastOutside_) && focused->isAncestorOf(lastOutside_)) return;
  lastOutside_ = focused;
}

bool OverlayScope::lostFocus(QQuickItem* focused) const {
  return isHolder(focused) || holds(focused) || focused->isAncestorOf(this);
}

void OverlayScope::hold() {
  QQuickWindow* host = hostWindow();
  remember(host ? host->activeFocusItem() : nullptr);
  before_ = lastOutside_;
  forceActiveFocus(Qt::PopupFocusReason);
  // The content may still be laying out or fading in (hidden controls are not in the Tab chain):
  // the first control is looked for once the event loop has turned.
  QTimer::singleShot(0, this, [this] {
    if (open_) enter();
  });
}

void OverlayScope::release() {
  QQuickWindow* host = hostWindow();
  QPointer<QQuickItem> before = before_;
  before_ = nullptr;
  if (!lostFocus(host ? host->activeFocusItem() : nullptr)) return;
  // The opener may go with the opening (an applied coupon replaces the link that opened its
  // sheet): then the focus leaves the closed overlay for the scope around it, so that Tab goes on
  // from the page rather than staying on a control nobody sees.
  QTimer::singleShot(0, this, [this, before] {
    if (open_ || canTakeFocus(before)) return;
    QQuickWindow* window = hostWindow();
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (focused && holds(focused) && parentItem()) parentItem()->forceActiveFocus(Qt::OtherFocusReason);
  });
  if (!before) return;
  if (canTakeFocus(before)) before->forceActiveFocus(Qt::PopupFocusReason);
  // A closing popup hands the focus to the window's root after its content let it go, and a control
  // the overlay covered may be enabled again only as the bindings that closed it settle: once they
  // have, the control takes the focus back if nothing else has.
  QPointer<OverlayScope> self = this;
  QTimer::singleShot(0, before, [before, self] {
    if (!canTakeFocus(before)) return;
    QQuickItem* focused = before->window()->activeFocusItem();
    if (focused != before && (isHolder(focused) || focused->isAncestorOf(before) || (self && self->lostFocus(focused))))
      before->forceActiveFocus(Qt::PopupFocusReason);
  });
}

void OverlayScope::enter() {
  if (primary_ && primary_->isVisible() && holds(primary_)) {
    primary_->forceActiveFocus(Qt::PopupFocusReason);
    return;
  }
  QQuickItem* first = QQuickItemPrivate::nextPrevItemInTabFocusChain(this, true);
  if (first && first != this && holds(first))
    first->forceActiveFocus(Qt::PopupFocusReason);
  else
    forceActiveFocus(Qt::PopupFocusReason);
}

void OverlayScope::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (!open_) {
    event->ignore();
    return;
  }
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (plain && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    QQuickItem* from = window() ? window()->activeFocusItem() : nullptr;
    QQuickItem* next = QQuickItemPrivate::nextPrevItemInTabFocusChain(holds(from) ? from : this, forward);
    if (next && holds(next)) next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return;
  }
  if (event->key() == Qt::Key_Escape && closable_) emit closeRequested();
}

void OverlayScope::keyReleaseEvent(QKeyEvent* event) { event->setAccepted(open_); }

}  // namespace velmora
