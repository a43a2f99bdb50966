#include "app/features/bookmarks/presentation/favourites_page.h"

#include "app/core/error/exceptions.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/features/bookmarks/domain/resource_target.h"

#include <QPointer>
#include <QVariantMap>

namespace velmora {

namespace {

QString headingOf(BookmarkKind kind) {
  switch (kind) {
    case BookmarkKind::notes:
      return AppStrings::notes();
    case BookmarkKind::importantQuestion:
      return AppStrings::importantQuestions();
    case BookmarkKind::flashcard:
      return AppStrings::flashcardsToRevisit();
    case BookmarkKind::mindmapNode:
      return AppStrings::mindMaps();
    case BookmarkKind::video:
      return AppStrings::videos();
  }
  return {};
}

// The icon-font glyph of each kind's rows.
int glyphOf(BookmarkKind kind) {
  switch (kind) {
    case BookmarkKind::notes:
      return 0xE0CC;
    case BookmarkKind::importantQuestion:
      return 0xE47B;
    case BookmarkKind::flashcard:
      return 0xE748;
    case BookmarkKind::mindmapNode:
      return 0xE425;
    case BookmarkKind::video:
      return 0xE080;
  }
  return 0;
}

}  // namespace

FavouritesPage::FavouritesPage(PageContext& pages, std::shared_ptr<BookmarksCubit> bookmarks, QObject* parent)
    : QObject(parent), pages_(pages), bookmarks_(std::move(bookmarks)) {
  connect(bookmarks_.get(), &CubitBase::stateChanged, this, &FavouritesPage::stateChanged);
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &FavouritesPage::stateChanged);
  detached(bookmarks_->load());
}

FavouritesPage::Content FavouritesPage::content() const {
  const BookmarksState& s = bookmarks_->state();
  // A failed reload keeps showing the list held so far.
  if (!s.items.isEmpty()) return List;
  if (s.failed) return Failed;
  return s.loaded ? Empty : Loading;
}

QVariantList FavouritesPage::sections() const {
  const QList<Bookmark>& items = bookmarks_->state().items;
  QVariantList out;
  for (const BookmarkKind::Value kind : BookmarkKind::values) {
    QVariantList rows;
    for (qsizetype i = 0; i < items.size(); ++i)
      if (items[i].kind == kind)
        rows << QVariantMap{{QStringLiteral("index"), int(i)},
                            {QStringLiteral("title"), items[i].title},
                            {QStringLiteral("subtitle"), items[i].subtitle}};
    if (rows.isEmpty()) continue;
    out << QVariantMap{{QStringLiteral("kind"), int(kind)},
                       {QStringLiteral("heading"), headingOf(kind)},
                       {QStringLiteral("glyph"), glyphOf(kind)},
                       {QStringLiteral("rows"), rows}};
  }
  return out;
}

QString FavouritesPage::routeFor(const Bookmark& b) {
  ResourceTarget::Query query;
  switch (b.kind) {
    case BookmarkKind::notes:
      query.open = ResourceTarget{QStringLiteral("notes"), b.resourceId, b.marker};
      break;
    case BookmarkKind::importantQuestion:
      query.tab = QStringLiteral("importantQuestions");
      query.open = ResourceTarget{QStringLiteral("important_question"), b.resourceId, QString()};
      break;
    case BookmarkKind::flashcard:
      query.open = ResourceTarget{QStringLiteral("flashcard"), b.resourceId, QString()};
      break;
    case BookmarkKind::mindmapNode:
      query.open = ResourceTarget{QStringLiteral("mindmap_node"), b.resourceId, b.marker};
      break;
    case BookmarkKind::video:
      query.open = ResourceTarget{QStringLiteral("video"), b.resourceId, b.marker};
      break;
  }
  return ResourceTarget::route(b.courseId, b.unitId, query);
}

void FavouritesPage::onBack() { pages_.pop(); }

void FavouritesPage::onRetry() { detached(bookmarks_->load()); }

void FavouritesPage::onOpen(int index) {
  const QList<Bookmark>& items = bookmarks_->state().items;
  if (index < 0 || index >= items.size()) return;
  QString location;
  try {
    location = routeFor(items[index]);
  } catch (const ArgumentError&) {
    // A bookmark whose course or unit cannot be named leads nowhere.
    return;
  }
  detached(openAndReload(std::move(location)));
}

void FavouritesPage::onRemove(int index) {
  const QList<Bookmark>& items = bookmarks_->state().items;
  if (index < 0 || index >= items.size()) return;
  detached(bookmarks_->remove(items[index]));
}

QCoro::Task<void> FavouritesPage::openAndReload(QString location) {
  QPointer<FavouritesPage> self(this);
  const auto bookmarks = bookmarks_;
  auto shown = pages_.push(location);
  co_await std::move(shown);
  // Back on this page: the place may have changed what is saved.
  if (self) detached(bookmarks->load());
}

}  // namespace velmora
