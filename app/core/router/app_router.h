#pragma once

#include "app/core/router/page_completion.h"
#include "app/core/router/route_location.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QVariant>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

// plain: shown as it is; page: a page route, framed on wide windows unless told otherwise;
// shell: one of the tab area's routes, shown inside the app shell.
enum class RouteKind { Plain, Page, Shell };

// What a location matched: its route, its path parameters (decoded) and the caller's extra value.
struct RouteMatch {
  RouteLocation location;
  QString pattern;
  RouteKind kind = RouteKind::Plain;
  bool framed = false;
  QMap<QString, QString> params;
  QVariant extra;
  bool found = true;

  QString param(const QString& name) const { return params.value(name); }
  std::optional<QString> query(const QString& name) const { return location.queryValue(name); }
  // Pages with equal keys are the same page: the tab area keys its pages by path, the for-you
  // page by the whole location, so another query builds a fresh page.
  QString pageKey() const;
};

// Builds the page object of a matched location; the router owns it from then on.
using PageBuilder = std::function<QObject*(const RouteMatch&)>;

// One route: its pattern, kind, whether it is framed on wide windows, the QML screen that shows
// its page, and the page's builder (none until a module gives one: the not-found page shows).
struct RouteDef {
  QString pattern;
  RouteKind kind = RouteKind::Plain;
  bool framed = false;
  QUrl screen;
  PageBuilder build;
};

// The app's router: a route table, a redirect, and the stack of pages on screen. QML reads the
// stack as a list model (one row per page, the top page last).
class AppRouter : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the router is made by the app")
  Q_PROPERTY(QString location READ location NOTIFY locationChanged)
  Q_PROPERTY(QString path READ path NOTIFY locationChanged)
  Q_PROPERTY(int depth READ depth NOTIFY locationChanged)

 public:
  enum Role {
    LocationRole = Qt::UserRole + 1,
    PathRole,
    PageRole,
    ScreenRole,
    FramedRole,
    ShellRole,
    KeyRole,
    IsTopRole,
    DepthRole
  };

  explicit AppRouter(QObject* parent = nullptr);
  ~AppRouter() override;

  // Top-level routes, in order; the shell route sits where `addShellRoute` is first called.
  void addRoute(RouteDef route);
  void addShellRoute(RouteDef route);
  // Gives the route of `pattern` its screen and page; the route keeps its place, kind and frame.
  // An unknown pattern is a programming error (std::logic_error).
  void setPage(const QString& pattern, QUrl screen, PageBuilder build);
  // The page shown for a location no route matches.
  void setNotFound(QUrl screen, PageBuilder build);
  // Every route, top-level ones in order with the shell's routes in the shell's place.
  std::vector<RouteDef> routes() const;

  // "/" or an empty path go to "/splash"; every other location is left alone (empty answer).
  static QString redirect(const QString& location);

  // Matches a location (after the redirect) against the table.
  RouteMatch match(const QString& location, const QVariant& extra = {}) const;

  // Replaces the whole stack with the location's page.
  Q_INVOKABLE void go(const QString& location, const QVariant& extra = {});
  // Stacks the location's page above the current one; completes with the pop's result when that
  // page leaves the stack (with nothing when `go` replaced it).
  QCoro::Task<QVariant> push(const QString& location, QVariant extra = {});
  // The same, for QML and callers that do not wait.
  Q_INVOKABLE void pushLocation(const QString& location, const QVariant& extra = {});
  // Removes the top page; the stack never becomes empty.
  Q_INVOKABLE void pop(const QVariant& result = {});
  Q_INVOKABLE bool canPop() const { return entries_.size() > 1; }
  // The page's own way back (`onBack`, else a viewer's `onClose`), else a pop; false when there
  // is nowhere to go back to. The back key of every pushed page and viewer calls it.
  Q_INVOKABLE bool back(QObject* page);
  // Escape, Alt+Left and the back key.
  Q_INVOKABLE static bool isBackKey(int key, int modifiers);

  QString location() const;
  QString path() const;
  int depth() const { return static_cast<int>(entries_.size()); }
  const RouteMatch& matchAt(int index) const { return entries_.at(static_cast<size_t>(index))->match; }
  QObject* pageAt(int index) const { return entries_.at(static_cast<size_t>(index))->page.data(); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void locationChanged();

 private:
  struct Entry {
    quint64 id = 0;
    RouteMatch match;
    QPointer<QObject> page;
    QUrl screen;
    std::shared_ptr<PageCompletion> completion = std::make_shared<PageCompletion>();
  };
  struct Table {
    std::vector<RouteDef> routes;
    int shellIndex = -1;
    std::vector<RouteDef> shell;
  };

  std::unique_ptr<Entry> build(const RouteMatch& match);
  std::shared_ptr<PageCompletion> pushEntry(const QString& location, const QVariant& extra);
  void removeFrom(size_t first, const QVariant& result);
  void refreshRows();

  RouteDef* find(const QString& pattern);

  Table table_;
  RouteDef notFound_;
  std::vector<std::unique_ptr<Entry>> entries_;
  quint64 nextId_ = 1;
};

}  // namespace velmora
