#include "app/core/router/app_router.h"

#include <QLoggingCategory>
#include <QUrl>

#include <stdexcept>

namespace velmora {

namespace {

// Off unless asked for (QT_LOGGING_RULES="velmora.router.debug=true"): each new location, for
// tests that watch the program from outside.
Q_LOGGING_CATEGORY(lcRouter, "velmora.router", QtInfoMsg)

// Matches a pattern such as "/subject/:courseId" against a path; parameters are one non-empty
// segment each, percent-decoded.
std::optional<QMap<QString, QString>> matchPattern(const QString& pattern, const QString& path) {
  const QStringList want = pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString trimmed = path;
  if (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
  if (!trimmed.startsWith(QLatin1Char('/'))) return std::nullopt;
  const QStringList have = trimmed.split(QLatin1Char('/'), Qt::KeepEmptyParts).mid(1);
  if (want.size() != have.size()) return std::nullopt;
  QMap<QString, QString> params;
  for (qsizetype i = 0; i < want.size(); ++i) {
    if (have[i].isEmpty()) return std::nullopt;
    if (want[i].startsWith(QLatin1Char(':'))) {
      params.insert(want[i].mid(1), QUrl::fromPercentEncoding(have[i].toUtf8()));
    } else if (want[i] != have[i]) {
      return std::nullopt;
    }
  }
  return params;
}

}  // namespace

QString RouteMatch::pageKey() const {
  if (pattern == QLatin1String("/for-you")) return location.text;
  return found ? location.path : QStringLiteral("!") + location.text;
}

AppRouter::AppRouter(QObject* parent) : QAbstractListModel(parent) {
  connect(this, &AppRouter::locationChanged, this, [this] { qCDebug(lcRouter) << "location" << location(); });
}

AppRouter::~AppRouter() {
  for (auto& e : entries_) {
    if (e->page) delete e->page.data();
    e->completion->complete({});
  }
}

void AppRouter::addRoute(RouteDef route) { table_.routes.push_back(std::move(route)); }

RouteDef* AppRouter::find(const QString& pattern) {
  for (auto* defs : {&table_.routes, &table_.shell})
    for (auto& def : *defs)
      if (def.pattern == pattern) return &def;
  return nullptr;
}

void AppRouter::setPage(const QString& pattern, QUrl screen, PageBuilder build) {
  RouteDef* def = find(pattern);
  if (!def) throw std::logic_error("no route " + pattern.toStdString());
  def->screen = std::move(screen);
  def->build = std::move(build);
}

void AppRouter::setNotFound(QUrl screen, PageBuilder build) {
  notFound_.screen = std::move(screen);
  notFound_.build = std::move(build);
}

std::vector<RouteDef> AppRouter::routes() const {
  std::vector<RouteDef> all;
  const int count = static_cast<int>(table_.routes.size());
  for (int i = 0; i <= count; ++i) {
    if (i == table_.shellIndex) all.insert(all.end(), table_.shell.begin(), table_.shell.end());
    if (i < count) all.push_back(table_.routes[static_cast<size_t>(i)]);
  }
  return all;
}

void AppRouter::addShellRoute(RouteDef route) {
  if (table_.shellIndex < 0) table_.shellIndex = static_cast<int>(table_.routes.size());
  route.kind = RouteKind::Shell;
  route.framed = false;
  table_.shell.push_back(std::move(route));
}

QString AppRouter::redirect(const QString& location) {
  const RouteLocation loc = RouteLocation::parse(location);
  if (loc.path.isEmpty() || loc.path == QLatin1String("/")) return QStringLiteral("/splash");
  return {};
}

RouteMatch AppRouter::match(const QString& location, const QVariant& extra) const {
  const QString redirected = redirect(location);
  RouteMatch m;
  m.location = RouteLocation::parse(redirected.isEmpty() ? location : redirected);
  m.extra = extra;
  auto tryRoute = [&](const RouteDef& def) {
    if (auto params = matchPattern(def.pattern, m.location.path)) {
      m.pattern = def.pattern;
      m.kind = def.kind;
      m.framed = def.kind == RouteKind::Page && def.framed;
      m.params = *params;
      return true;
    }
    return false;
  };
  const int count = static_cast<int>(table_.routes.size());
  for (int i = 0; i <= count; ++i) {
    if (i == table_.shellIndex)
      for (const auto& def : table_.shell)
        if (tryRoute(def)) return m;
    if (i < count && tryRoute(table_.routes[static_cast<size_t>(i)])) return m;
  }
  m.found = false;
  return m;
}

std::unique_ptr<AppRouter::Entry> AppRouter::build(const RouteMatch& match) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->match = match;
  const RouteDef* def = &notFound_;
  if (match.found) {
    auto in = [&](const std::vector<RouteDef>& defs) -> const RouteDef* {
      for (const auto& d : defs)
        if (d.pattern == match.pattern) return &d;
      return nullptr;
    };
    def = match.kind == RouteKind::Shell ? in(table_.shell) : in(table_.routes);
    if (def && !def->build) def = &notFound_;
  }
  if (def && def->build) {
    QObject* page = def->build(match);
    entry->page = page;
    entry->screen = def->screen;
    if (page && !page->parent()) page->setParent(this);
  }
  return entry;
}

void AppRouter::removeFrom(size_t first, const QVariant& result) {
  if (first >= entries_.size()) return;
  beginRemoveRows({}, static_cast<int>(first), static_cast<int>(entries_.size()) - 1);
  std::vector<std::unique_ptr<Entry>> removed;
  while (entries_.size() > first) {
    removed.push_back(std::move(entries_.back()));
    entries_.pop_back();
  }
  endRemoveRows();
  for (auto& e : removed) {
    if (e->page) e->page->deleteLater();
    e->completion->complete(result);
  }
}

void AppRouter::refreshRows() {
  if (!entries_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {IsTopRole, DepthRole});
}

void AppRouter::go(const QString& location, const QVariant& extra) {
  RouteMatch m = match(location, extra);
  // The same page asked for again keeps its state; everything above it goes.
  if (!entries_.empty() && entries_.front()->match.pageKey() == m.pageKey()) {
    removeFrom(1, {});
    entries_.front()->match = m;
    emit dataChanged(index(0), index(0));
    refreshRows();
    emit locationChanged();
    return;
  }
  auto entry = build(m);
  removeFrom(0, {});
  beginInsertRows({}, 0, 0);
  entries_.push_back(std::move(entry));
  endInsertRows();
  refreshRows();
  emit locationChanged();
}

std::shared_ptr<PageCompletion> AppRouter::pushEntry(const QString& location, const QVariant& extra) {
  auto entry = build(match(location, extra));
  auto completion = entry->completion;
  const int row = static_cast<int>(entries_.size());
  beginInsertRows({}, row, row);
  entries_.push_back(std::move(entry));
  endInsertRows();
  refreshRows();
  emit locationChanged();
  return completion;
}

QCoro::Task<QVariant> AppRouter::push(const QString& location, QVariant extra) {
  auto completion = pushEntry(location, extra);
  co_return co_await completion;
}

void AppRouter::pushLocation(const QString& location, const QVariant& extra) { pushEntry(location, extra); }

void AppRouter::pop(const QVariant& result) {
  if (!canPop()) return;
  removeFrom(entries_.size() - 1, result);
  refreshRows();
  emit locationChanged();
}

bool AppRouter::back(QObject* page) {
  if (page) {
    const QMetaObject* meta = page->metaObject();
    for (const char* name : {"onBack()", "onClose()"})
      if (meta->indexOfMethod(name) >= 0) {
        QMetaObject::invokeMethod(page, QByteArray(name).chopped(2).constData());
        return true;
      }
  }
  if (!canPop()) return false;
  pop();
  return true;
}

bool AppRouter::isBackKey(int key, int modifiers) {
  if (key == Qt::Key_Escape || key == Qt::Key_Back) return !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
  return key == Qt::Key_Left && (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
}

QString AppRouter::location() const { return entries_.empty() ? QString() : entries_.back()->match.location.text; }

QString AppRouter::path() const { return entries_.empty() ? QString() : entries_.back()->match.location.path; }

int AppRouter::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant AppRouter::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const Entry& e = *entries_[static_cast<size_t>(index.row())];
  switch (role) {
    case LocationRole:
      return e.match.location.text;
    case PathRole:
      return e.match.location.path;
    case PageRole:
      return QVariant::fromValue(e.page.data());
    case ScreenRole:
      return e.screen;
    case FramedRole:
      return e.match.framed;
    case ShellRole:
      return e.match.kind == RouteKind::Shell;
    case KeyRole:
      return QString::number(e.id);
    case IsTopRole:
      return index.row() == rowCount() - 1;
    case DepthRole:
      return rowCount();
    default:
      return {};
  }
}

QHash<int, QByteArray> AppRouter::roleNames() const {
  return {{LocationRole, "location"}, {PathRole, "path"},     {PageRole, "page"},
          {ScreenRole, "screen"},     {FramedRole, "framed"}, {ShellRole, "shell"},
          {KeyRole, "key"},           {IsTopRole, "isTop"},   {DepthRole, "depth"}};
}

}  // namespace velmora
