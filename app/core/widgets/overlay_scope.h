#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

namespace velmora {

// The keyboard side of every overlay (sheets, dialogs, menus, viewers, the celebration). While
// `open`, it holds the keyboard: the focus moves in (to `primary` when it is shown, else the first
// control Tab reaches inside, else the scope itself), Tab and Shift+Tab cycle among the controls
// inside, and no key reaches what lies beneath. Escape asks to close (`closeRequested`) when
// `closable`. The overlay opened last (and still shown) keeps the focus: a control beneath that
// takes it meanwhile (a page shown again, a viewer as it closes) hands it straight back, and becomes
// the control the focus returns to. Once closed (or gone), the focus returns to the control that
// had it when the overlay opened, when that control can still take it, else to the page now shown
// (`FocusKeeper::focusShownPage`): never nowhere.
class OverlayScope : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged FINAL)
  Q_PROPERTY(QQuickItem* primary READ primary WRITE setPrimary NOTIFY primaryChanged FINAL)
  Q_PROPERTY(bool closable READ closable WRITE setClosable NOTIFY closableChanged FINAL)

 public:
  explicit OverlayScope(QQuickItem* parent = nullptr);
  ~OverlayScope() override;

  bool isOpen() const { return open_; }
  void setOpen(bool open);
  QQuickItem* primary() const { return primary_; }
  void setPrimary(QQuickItem* primary);
  bool closable() const { return closable_; }
  void setClosable(bool closable);

  // Moves the focus into the overlay now (`primary`, else its first control, else itself).
  Q_INVOKABLE void enter();
  // Whether `item` is this scope or lies inside it.
  Q_INVOKABLE bool holds(QQuickItem* item) const;

 signals:
  void openChanged();
  void primaryChanged();
  void closableChanged();
  void closeRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private slots:
  // Follows the focus in the window the overlay is shown in, also while its popup is closed.
  void watch();

 private:
  QQuickWindow* hostWindow() const;
  void hold();
  void release();
  void noteFocus();
  void remember(QQuickItem* focused);
  // The focus left the overlay while it is open: it is brought back once the event loop has turned
  // (the change that moved it has settled by then, and a sheet or a popup above may have taken it).
  void guard(QQuickItem* focused);
  void pullBack();
  // Shown, enabled and the overlay opened last in its window: the one that holds the keyboard.
  bool holdsKeyboard() const;
  // Whether the focus at `focused` is nowhere the student chose since the overlay closed: on it,
  // inside it, on a popup's or the window's root, or on a scope around it that it fell back to.
  bool lostFocus(QQuickItem* focused) const;

  bool open_ = false;
  bool closable_ = true;
  bool completed_ = false;
  QPointer<QQuickItem> primary_;
  QPointer<QQuickItem> before_;
  // The control inside that last had the focus, to bring it back to.
  QPointer<QQuickItem> lastInside_;
  bool pullPending_ = false;
  // The last control outside that had the focus while closed: a popup takes the focus onto
  // itself before its content opens, so the control that opened it is known only from before.
  QPointer<QQuickItem> lastOutside_;
  // A popup's item leaves the window while it is closed: the popup holding this scope, if any,
  // tells which window to follow then.
  QPointer<QObject> popup_;
  QPointer<QQuickWindow> watched_;
  // The window the overlay holds (a loader may take the overlay out of it before it goes).
  QPointer<QQuickWindow> heldIn_;
  // The items around it when it opened.
  QList<QPointer<QQuickItem>> heldBy_;
  QMetaObject::Connection watching_;
};

}  // namespace velmora
