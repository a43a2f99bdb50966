#include "app/core/widgets/overlay_scope.h"

#include "app/core/widgets/focus_keeper.h"

#include <private/qquickitem_p.h>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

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
  for (const QQuickItem* up = item; up; up = up->parentItem())
    if (up->inherits("QQuickPopupItem")) return up->parent();
  return nullptr;
}

// A scope that holds the focus itself and is no control (a page's own scope, the loader of its
// screen): the focus there is nowhere the student sees, and no place to give it back to.
bool isBareScope(const QQuickItem* item) {
  return item && (item->inherits("QQuickFocusScope") || item->inherits("QQuickLoader")) && !item->activeFocusOnTab();
}

// The open overlays, oldest first: the last one shown in a window holds its keyboard.
QList<QPointer<OverlayScope>>& openScopes() {
  static QList<QPointer<OverlayScope>> scopes;
  return scopes;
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
  QQuickItem* focused = watched_ ? watched_->activeFocusItem() : nullptr;
  if (open_)
    guard(focused);
  else
    remember(focused);
}

bool OverlayScope::holdsKeyboard() const {
  if (!open_ || !window() || !isVisible() || !isEnabled()) return false;
  const QList<QPointer<OverlayScope>>& scopes = openScopes();
  for (auto it = scopes.crbegin(); it != scopes.crend(); ++it)
    if (*it && (*it)->window() == window() && (*it)->isVisible() && (*it)->isEnabled()) return *it == this;
  return false;
}

void OverlayScope::guard(QQuickItem* focused) {
  if (focused && holds(focused)) {
    if (focused != this) lastInside_ = focused;
    return;
  }
  if (!holdsKeyboard()) return;
  // A popup opened above (a menu) has the keys of its own.
  if (focused && popupOf(focused) && popupOf(focused) != popupOf(this)) return;
  // A control beneath took the focus (a page shown again gave it back to its control): once the
  // overlay closes, that is where the focus goes. A page or a viewer taking it onto itself is no
  // control to come back to.
  if (focused && canTakeFocus(focused) && focused->activeFocusOnTab()) before_ = focused;
  if (pullPending_) return;
  pullPending_ = true;
  QTimer::singleShot(0, this, &OverlayScope::pullBack);
}

void OverlayScope::pullBack() {
  pullPending_ = false;
  if (!holdsKeyboard()) return;
  QQuickItem* focused = window()->activeFocusItem();
  if (focused && (holds(focused) || (popupOf(focused) && popupOf(focused) != popupOf(this)))) return;
  if (lastInside_ && holds(lastInside_) && canTakeFocus(lastInside_))
    lastInside_->forceActiveFocus(Qt::PopupFocusReason);
  else
    enter();
}

void OverlayScope::remember(QQuickItem* focused) {
  if (isHolder(focused) || holds(focused)) return;
  // A control that is disabled or hidden (as what an overlay covers is, when it opens) hands the
  // focus up to a scope around it: it stays the one to give the focus back to.
  if (lastOutside_ && !canTakeFocus(lastOutside_) && focused->isAncestorOf(lastOutside_)) return;
  lastOutside_ = focused;
}

bool OverlayScope::lostFocus(QQuickItem* focused) const {
  if (isHolder(focused) || holds(focused) || focused->isAncestorOf(this)) return true;
  // Taken out of its place before it goes (a loader letting its item go hands the focus to
  // itself): the items that held it then are still where the focus fell.
  return std::any_of(heldBy_.cbegin(), heldBy_.cend(),
                     [focused](const QPointer<QQuickItem>& up) { return up == focused; });
}

void OverlayScope::hold() {
  QQuickWindow* host = hostWindow();
  remember(host ? host->activeFocusItem() : nullptr);
  before_ = lastOutside_;
  lastInside_ = nullptr;
  heldIn_ = host;
  heldBy_.clear();
  for (QQuickItem* up = parentItem(); up; up = up->parentItem()) heldBy_.append(up);
  openScopes().removeAll(this);
  openScopes().append(this);
  forceActiveFocus(Qt::PopupFocusReason);
  // The content may still be laying out or fading in (hidden controls are not in the Tab chain):
  // the first control is looked for once the event loop has turned.
  QTimer::singleShot(0, this, [this] {
    if (open_) enter();
  });
}

void OverlayScope::release() {
  openScopes().removeAll(this);
  openScopes().removeAll(nullptr);
  lastInside_ = nullptr;
  QPointer<QQuickItem> before = before_;
  before_ = nullptr;
  // Taken out of its window already (a loader letting its item go): the window it was open in.
  QQuickWindow* host = hostWindow();
  if (!host) host = heldIn_;
  heldIn_ = nullptr;
  if (!host || !lostFocus(host->activeFocusItem())) return;
  if (isBareScope(before)) before = nullptr;
  if (canTakeFocus(before)) before->forceActiveFocus(Qt::PopupFocusReason);
  // A closing popup hands the focus to the window's root after its content let it go, a control
  // the overlay covered may be enabled again only as the bindings that closed it settle, and the
  // opener may go with the opening (an applied coupon replaces the link that opened its sheet; a
  // celebration outlives the viewer it came over). Once all that has settled, and unless the
  // student put the focus somewhere meanwhile, the opener takes it back, or else the page now
  // shown does (the overlay itself may be gone by then).
  QPointer<OverlayScope> self = this;
  QPointer<QQuickWindow> window = host;
  const QList<QPointer<QQuickItem>> heldBy = heldBy_;
  QTimer::singleShot(0, host, [before, self, window, heldBy] {
    if (!window || (self && self->open_)) return;
    QQuickItem* focused = window->activeFocusItem();
    if (focused && focused == before) return;
    // Nowhere the student can see: on nothing, on a holder, where the overlay was, or on a
    // scope that is no control (a page's own scope that Qt handed the focus to).
    const bool nowhere = !focused || isHolder(focused) || (self && self->lostFocus(focused)) ||
                         (before && focused->isAncestorOf(before)) || heldBy.contains(focused) || isBareScope(focused);
    if (!nowhere) return;
    if (canTakeFocus(before)) {
      before->forceActiveFocus(Qt::PopupFocusReason);
      return;
    }
    if (FocusKeeper::focusShownPage(window, self)) return;
    if (self && focused && self->holds(focused) && self->parentItem())
      self->parentItem()->forceActiveFocus(Qt::OtherFocusReason);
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
