#include "focus_keeper.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTimer>

#include <cmath>
#include <utility>

namespace velmora {

namespace {

// Shown and enabled all the way up, in a window: the focus can go there.
bool keeperCanFocus(const QQuickItem* item) {
  return item != nullptr && item->window() != nullptr && item->isVisible() && item->isEnabled();
}

bool keeperHolds(const QQuickItem* scope, const QQuickItem* item) {
  for (const QQuickItem* it = item; it != nullptr; it = it->parentItem())
    if (it == scope) return true;
  return false;
}

// What a control is known by inside the scope: its object name and those of the named items
// above it, up to the scope. A control without a name of its own is known by its place only.
QStringList keeperKey(const QQuickItem* scope, const QQuickItem* item) {
  QStringList names;
  if (item == nullptr || item->objectName().isEmpty()) return names;
  for (const QQuickItem* it = item; it != nullptr && it != scope; it = it->parentItem())
    if (!it->objectName().isEmpty()) names.append(it->objectName());
  return names;
}

// Where places are measured: the content of the nearest scrolling view above the item (so that
// scrolling does not move them), else the scope.
QQuickItem* keeperReference(QQuickItem* scope, QQuickItem* item) {
  for (QQuickItem* it = item ? item->parentItem() : nullptr; it != nullptr; it = it->parentItem()) {
    if (it->inherits("QQuickFlickable")) {
      if (auto* content = it->property("contentItem").value<QQuickItem*>()) return content;
    }
    if (it == scope) break;
  }
  return scope;
}

QRectF keeperRect(QQuickItem* item, QQuickItem* reference) {
  return item->mapRectToItem(reference, QRectF(0, 0, item->width(), item->height()));
}

// In reading order, `rect` starts at `place` or after it.
bool keeperAtOrAfter(const QRectF& rect, const QRectF& place) {
  if (rect.top() > place.top() + 1) return true;
  return std::abs(rect.top() - place.top()) <= 1 && rect.left() >= place.left() - 1;
}

// Every item inside `scope`, in the order Tab visits them; closed overlays (tab fences) are left
// out, as Tab leaves them out.
void keeperCollect(QQuickItem* from, QList<QQuickItem*>& into) {
  for (QQuickItem* child : from->childItems()) {
    if (QQuickItemPrivate::get(child)->isTabFence) continue;
    into.append(child);
    keeperCollect(child, into);
  }
}

bool keeperStop(const QQuickItem* item) { return keeperCanFocus(item) && item->activeFocusOnTab(); }

// What the control that last had the focus on a page was known by: a page that replaces it looks
// for its namesake.
QStringList& lastPageKey() {
  static QStringList key;
  return key;
}

// The keepers that remember (the router's slots), for the page shown after an overlay closes.
QList<QPointer<FocusKeeper>>& rememberingKeepers() {
  static QList<QPointer<FocusKeeper>> keepers;
  return keepers;
}

}  // namespace

FocusKeeper::FocusKeeper(QObject* parent) : QObject(parent), scope_(qobject_cast<QQuickItem*>(parent)) {
  if (scope_ != nullptr) connect(scope_, &QQuickItem::windowChanged, this, &FocusKeeper::watch);
}

FocusKeeper* FocusKeeper::qmlAttachedProperties(QObject* object) { return new FocusKeeper(object); }

void FocusKeeper::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  watch();
  emit enabledChanged();
}

void FocusKeeper::setRemember(bool remember) {
  if (remember_ == remember) return;
  remember_ = remember;
  rememberingKeepers().removeAll(nullptr);
  rememberingKeepers().removeAll(this);
  if (remember_) rememberingKeepers().append(this);
  watch();
  emit rememberChanged();
}

void FocusKeeper::watch() {
  QQuickWindow* window = (enabled_ || remember_) && scope_ != nullptr ? scope_->window() : nullptr;
  if (window == window_ && focusConnection_) return;
  disconnect(focusConnection_);
  window_ = window;
  if (window_ == nullptr) return;
  focusConnection_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusMoved);
  focusMoved();
}

void FocusKeeper::focusMoved() {
  QQuickItem* item = window_ != nullptr ? window_->activeFocusItem() : nullptr;
  if (item == nullptr || item == scope_ || item == focused_ || !keeperHolds(scope_, item)) return;
  // The focus falling back to a scope that held the control is no new control, and neither is the
  // row a list view hands it to as its rows go (its current row).
  for (const QPointer<QQuickItem>& holder : std::as_const(holders_))
    if (holder == item) return;
  if (pending_ && (!keeperCanFocus(focused_) || !keeperHolds(scope_, focused_))) {
    fallback_ = item;
    return;
  }
  follow(item);
}

void FocusKeeper::follow(QQuickItem* item) {
  for (const QMetaObject::Connection& connection : std::as_const(itemConnections_)) disconnect(connection);
  itemConnections_.clear();
  focused_ = item;
  followed_ = true;
  key_ = keeperKey(scope_, item);
  if (remember_ && item->activeFocusOnTab()) lastPageKey() = key_;
  reference_ = keeperReference(scope_, item);
  place_ = keeperRect(item, reference_);
  holders_.clear();
  handledInside_ = false;
  for (QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) {
    // Qt hands a lost focus to the nearest focus scope above (a control above that takes the
    // focus itself, as a card around its button, is a place Tab goes to).
    if (it->isFocusScope()) holders_.append(it);
    if (keeperHolds(scope_, it) && it != scope_) {
      auto* inner = qobject_cast<FocusKeeper*>(qmlAttachedPropertiesObject<FocusKeeper>(it, false));
      if ((inner != nullptr && inner->enabled()) || QQuickItemPrivate::get(it)->isTabFence) handledInside_ = true;
    }
  }
  // Whatever takes the control away: it loses the focus, goes out of sight or use, or is destroyed.
  itemConnections_ << connect(item, &QQuickItem::activeFocusChanged, this, [this](bool active) {
    if (!active) lost();
  });
  itemConnections_ << connect(item, &QQuickItem::visibleChanged, this, &FocusKeeper::lost);
  itemConnections_ << connect(item, &QQuickItem::enabledChanged, this, &FocusKeeper::lost);
  itemConnections_ << connect(item, &QQuickItem::parentChanged, this, &FocusKeeper::lost);
  itemConnections_ << connect(item, &QQuickItem::windowChanged, this, &FocusKeeper::lost);
  itemConnections_ << connect(item, &QObject::destroyed, this, &FocusKeeper::lost);
}

void FocusKeeper::lost() {
  // Still in place (hidden or disabled, not yet taken out): where it was, as laid out now.
  if (focused_ != nullptr && reference_ != nullptr && focused_->window() != nullptr &&
      keeperHolds(reference_, focused_))
    place_ = keeperRect(focused_, reference_);
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, &FocusKeeper::settle);
}

void FocusKeeper::restore() {
  if (!followed_) return;
  returning_ = true;
  lost();
}

bool FocusKeeper::focusShownPage(QQuickWindow* window, QQuickItem* closing) {
  FocusKeeper* shown = nullptr;
  for (const QPointer<FocusKeeper>& keeper : std::as_const(rememberingKeepers())) {
    if (keeper == nullptr || keeper->scope_ == nullptr || keeper->scope_->window() != window ||
        !keeperCanFocus(keeper->scope_))
      continue;
    if (shown == nullptr || keeper->scope_->z() >= shown->scope_->z()) shown = keeper;
  }
  if (shown == nullptr || window == nullptr) return false;
  QQuickWindowPrivate::get(window)->polishItems();
  QQuickItem* target = shown->focused_;
  if (!keeperStop(target) || !keeperHolds(shown->scope_, target) ||
      (closing != nullptr && keeperHolds(closing, target)))
    target = shown->firstControl();
  if (target == nullptr) return false;
  target->forceActiveFocus(Qt::OtherFocusReason);
  return true;
}

void FocusKeeper::enterNewPage() {
  const QStringList key = lastPageKey();
  QTimer::singleShot(0, this, [this, key] {
    if (!keeperCanFocus(scope_)) return;
    QQuickWindow* window = scope_->window();
    QQuickItem* focused = window->activeFocusItem();
    // Nowhere: on nothing, on the window, on what holds the page, or on a part of the page that is
    // no control (its screen). A control or an overlay that took it keeps it.
    const bool nowhere = focused == nullptr || focused == window->contentItem() || keeperHolds(focused, scope_) ||
                         (keeperHolds(scope_, focused) && !focused->activeFocusOnTab());
    if (!nowhere) return;
    QQuickWindowPrivate::get(window)->polishItems();
    QQuickItem* target = nullptr;
    if (!key.isEmpty()) {
      QList<QQuickItem*> all;
      keeperCollect(scope_, all);
      for (QQuickItem* item : std::as_const(all))
        if (keeperStop(item) && keeperKey(scope_, item) == key) {
          target = item;
          break;
        }
    }
    if (target == nullptr) target = firstControl();
    if (target != nullptr) target->forceActiveFocus(Qt::OtherFocusReason);
  });
}

bool FocusKeeper::fellBack(QQuickItem* focused) const {
  if (focused == nullptr || focused == window_->contentItem()) return true;
  if (focused == focused_) return !keeperCanFocus(focused_);
  if (focused == fallback_) return true;
  for (const QPointer<QQuickItem>& holder : holders_)
    if (holder == focused) return true;
  return false;
}

void FocusKeeper::settle() {
  pending_ = false;
  const auto forget = qScopeGuard([this] { fallback_ = nullptr; });
  const bool returning = std::exchange(returning_, false);
  if (window_ == nullptr || !keeperCanFocus(scope_)) return;
  QQuickItem* focused = window_->activeFocusItem();
  if (returning) {
    // Shown again: unless a control outside took the focus meanwhile.
    const bool outside = focused != nullptr && focused != window_->contentItem() && !keeperHolds(scope_, focused) &&
                         !keeperHolds(focused, scope_);
    if (outside || (focused == focused_ && keeperCanFocus(focused_))) return;
  } else if (!enabled_ || handledInside_ || !fellBack(focused)) {
    return;
  }
  // The rebuilt list lays out its new rows now, so that places and scrolling are up to date.
  QQuickWindowPrivate::get(window_)->polishItems();
  // Shown again, the page offers the same control or else its first one; a rebuilt list the
  // control at the old place.
  QQuickItem* target =
      keeperCanFocus(focused_) && keeperHolds(scope_, focused_) ? focused_.data() : replacement(!returning);
  if (target == nullptr && returning) target = firstControl();
  if (target != nullptr) target->forceActiveFocus(Qt::OtherFocusReason);
}

QQuickItem* FocusKeeper::replacement(bool byPlace) const {
  QList<QQuickItem*> all;
  keeperCollect(scope_, all);
  const bool placed = reference_ != nullptr && keeperHolds(scope_, reference_);
  QQuickItem* reference = placed ? reference_.data() : scope_.data();

  // The control with the same names; the nearest one to the old place when there are several.
  // When it cannot take the focus (an answered option), the first control after it.
  qsizetype namesake = -1;
  if (!key_.isEmpty()) {
    QQuickItem* best = nullptr;
    qreal bestDistance = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
      if (keeperKey(scope_, all[i]) != key_) continue;
      if (namesake < 0) namesake = i;
      if (!keeperCanFocus(all[i])) continue;
      const QRectF rect = keeperRect(all[i], reference);
      const qreal distance = std::abs(rect.top() - place_.top()) + std::abs(rect.left() - place_.left());
      if (best == nullptr || distance < bestDistance) {
        best = all[i];
        bestDistance = distance;
      }
    }
    if (best != nullptr) return best;
  }
  if (!byPlace) return nullptr;
  if (namesake >= 0) {
    for (qsizetype i = namesake + 1; i < all.size(); ++i)
      if (keeperStop(all[i])) return all[i];
    for (qsizetype i = namesake - 1; i >= 0; --i)
      if (keeperStop(all[i])) return all[i];
    return nullptr;
  }

  // Else by place: the first control at or after it in the same list, or the last one before it.
  QQuickItem* before = nullptr;
  for (QQuickItem* item : all) {
    if (!keeperStop(item) || !keeperHolds(reference, item)) continue;
    if (keeperAtOrAfter(keeperRect(item, reference), place_)) return item;
    before = item;
  }
  return before;
}

QQuickItem* FocusKeeper::firstControl() const {
  QList<QQuickItem*> all;
  keeperCollect(scope_, all);
  for (QQuickItem* item : all)
    if (keeperStop(item)) return item;
  return nullptr;
}

}  // namespace velmora
