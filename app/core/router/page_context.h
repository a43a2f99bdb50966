#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class QObject;

namespace velmora {

// A modal bottom sheet: its QML content, the properties the content is created with, and the
// sheet's width cap and top corner radius (before scaling; a cap of 0 leaves it as wide as the
// window), and the opacity of the ink barrier under it.
struct SheetRequest {
  QUrl content;
  QVariantMap properties;
  qreal maxWidth = 0;
  qreal topRadius = 0;
  qreal scrim = 0.4;
};

// What a page may do outside itself: move through the app, open a link in the browser, show a
// sheet or a snack bar. The running app hands every page the same one; tests hand a recording
// fake, so a page is tested without a router or a window.
class PageContext {
 public:
  virtual ~PageContext() = default;

  // Replaces the whole location (tab switches, sign-in, sign-out).
  virtual void go(const QString& location, const QVariant& extra = {}) = 0;
  // Stacks a page above the current one; completes with the value the page is popped with.
  virtual QCoro::Task<QVariant> push(const QString& location, QVariant extra = {}) = 0;
  // The same, for callers that do not wait for the result.
  virtual void open(const QString& location, const QVariant& extra = {}) = 0;
  // Removes the top page.
  virtual void pop(const QVariant& result = {}) = 0;
  // Hands a web link to the browser; false when it was refused or could not be opened.
  virtual bool openLink(const QUrl& url) = 0;
  // Shows the sheet and completes when it closes. With an owner, the sheet also closes when the
  // owner goes (its page was left).
  virtual QCoro::Task<void> showSheet(SheetRequest sheet, QObject* owner = nullptr) = 0;
  virtual void closeSheet() = 0;
  virtual void showSnackBar(const QString& message) = 0;
};

}  // namespace velmora
