/*
 * Fetches the promotions of a surface, turns them into maps the views can bind to and decides
 * where their links may lead. The feed caches answers per surface; a source asks it at most once,
 * after it is complete and active, and keeps the models beside the maps so that it can blend page
 * backgrounds from them. Links go through one function that accepts https addresses, a fixed table
 * of app paths and course links; anything else yields an empty target. A failed fetch ends as an
 * empty list, not as an error.
 */
#include "app/features/packages/presentation/promotions.h"

#include "app/core/di/app_context.h"
#include "app/core/router/page_context.h"
#include "app/core/theme/app_colors.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/path_segment.h"

#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <cmath>

namespace velmora {

QCoro::Task<QList<Promotion>> PromotionsFeed::load(QString surface) {
  const auto it = cache_.constFind(surface);
  // An entry serves until its age reaches kKeep, counted from when its answer arrived; an empty
  // answer is kept like any other.
  if (it != cache_.constEnd() && clock_->now() - it->fetched < kKeep) co_return it->promotions;
  if (!fetch_) co_return QList<Promotion>();
  try {
    auto request = fetch_(surface);
    QList<Promotion> answer = co_await std::move(request);
    cache_.insert(surface, Entry{clock_->now(), answer});
    co_return answer;
  } catch (...) {
    // Nothing is kept, so the next load asks the server again.
  }
  co_return QList<Promotion>();
}

PromotionTarget promotionTarget(const QString& link) {
  using T = PromotionTarget;
  if (link.startsWith(QLatin1String("https://"))) return {T::External, link};
  static const QHash<QString, PromotionTarget> table = {
      {QStringLiteral("/cart"), {T::Go, QStringLiteral("/cart")}},
      {QStringLiteral("/support"), {T::Go, QStringLiteral("/support")}},
      {QStringLiteral("/for-you"), {T::Go, QStringLiteral("/for-you")}},
      {QStringLiteral("/for-you?focus=relax"), {T::Go, QStringLiteral("/for-you?focus=relax")}},
      {QStringLiteral("/bundle"), {T::Push, QStringLiteral("/bundle")}},
      {QStringLiteral("/explore"), {T::Push, QStringLiteral("/search")}},
      {QStringLiteral("/profile"), {T::Push, QStringLiteral("/profile")}},
      {QStringLiteral("/profile/mudras"), {T::Push, QStringLiteral("/profile/mudras")}},
      {QStringLiteral("/notifications"), {T::Push, QStringLiteral("/notifications")}},
      {QStringLiteral("/favourites"), {T::Push, QStringLiteral("/favourites")}},
      {QStringLiteral("/plan"), {T::Push, QStringLiteral("/plan")}},
  };
  // The whole link must match, query included: /for-you?focus=relax is listed, but the same path
  // with another query is not and gives an empty target. Only /explore leads to a path other than
  // its own, /search.
  if (const auto it = table.constFind(link); it != table.constEnd()) return *it;
  const QString prefix = QStringLiteral("/course/");
  if (link.startsWith(prefix)) {
    // Only a course id that is one path segment, so a link cannot lead to another page.
    const QString id = link.mid(prefix.size());
    if (id.contains(u'/') || id.contains(u'?') || id.contains(u'#')) return {};
    // An id that makes pathSegment throw gives an empty target, so the exception does not reach
    // the caller.
    try {
      return {T::Push, QStringLiteral("/subject/") + pathSegment(id)};
    } catch (...) {
      return {};
    }
  }
  return {};
}

void openPromotionLink(PageContext& pages, const QString& link) {
  const PromotionTarget target = promotionTarget(link);
  switch (target.kind) {
    case PromotionTarget::External:
      pages.openLink(QUrl(target.location));
      break;
    case PromotionTarget::Go:
      pages.go(target.location);
      break;
    case PromotionTarget::Push:
      pages.open(target.location);
      break;
    case PromotionTarget::None:
      break;
  }
}

namespace {

// A missing box or height is passed as an invalid value, which QML sees as undefined, so a view
// can tell it from zero.
QVariant boxView(const std::optional<PromoBox>& box) {
  if (!box) return {};
  const bool left = box->anchor == PromoAnchor::topLeft || box->anchor == PromoAnchor::bottomLeft;
  const bool top = box->anchor == PromoAnchor::topLeft || box->anchor == PromoAnchor::topRight;
  return QVariantMap{{QStringLiteral("left"), left},
                     {QStringLiteral("top"), top},
                     {QStringLiteral("x"), box->x},
                     {QStringLiteral("y"), box->y},
                     {QStringLiteral("width"), box->width},
                     {QStringLiteral("height"), box->height ? QVariant(*box->height) : QVariant()}};
}

}  // namespace

QVariantMap promotionView(const Promotion& p) {
  // Without its own box the picture sits at the bottom right, 170 wide.
  const std::optional<PromoBox> imageBox =
      p.imageBox ? p.imageBox : std::optional<PromoBox>(PromoBox{PromoAnchor::bottomRight, 0, 0, 170, std::nullopt});
  const bool hasImage = !p.imageUrl.isEmpty();
  // A picture on the right takes its width plus its offset from the text: the default box takes
  // 170, one of width 120 at x 10 takes 130. A picture on the left, or none, takes nothing.
  const bool imageLeft = imageBox->anchor == PromoAnchor::topLeft || imageBox->anchor == PromoAnchor::bottomLeft;
  return {{QStringLiteral("id"), p.id},
          {QStringLiteral("title"), p.title},
          {QStringLiteral("body"), p.body},
          {QStringLiteral("imageUrl"), p.imageUrl},
          {QStringLiteral("ctaLabel"), p.ctaLabel},
          {QStringLiteral("ctaLink"), p.ctaLink},
          {QStringLiteral("background"), p.background ? QVariant(*p.background) : QVariant()},
          {QStringLiteral("ink"), p.background ? QVariant(AppColors::onFill(*p.background)) : QVariant()},
          {QStringLiteral("imageBox"), hasImage ? boxView(imageBox) : QVariant()},
          {QStringLiteral("textBox"), boxView(p.textBox)},
          // What the picture takes from the right of the text's width (before scaling).
          {QStringLiteral("textReserve"), hasImage && !imageLeft ? imageBox->width + imageBox->x : 0.0}};
}

void PromotionsSource::setSurface(const QString& surface) {
  if (surface == surface_) return;
  surface_ = surface;
  emit surfaceChanged();
}

void PromotionsSource::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  emit activeChanged();
  maybeLoad();
}

void PromotionsSource::componentComplete() {
  complete_ = true;
  maybeLoad();
}

void PromotionsSource::maybeLoad() {
  // The deciding flag keeps several calls within one turn from queueing several checks.
  if (loaded_ || !complete_ || !active_ || deciding_) return;
  // Decided on the next turn of the event loop: a view made before it is placed in its window
  // sees the window's width (and so which view is shown) only once it is placed.
  deciding_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        deciding_ = false;
        // The source may have been deactivated since the call was queued; it then stays unloaded,
        // and a later activation asks again. Setting the loaded flag before the load starts means
        // that an empty or failed answer is not asked for again by this source.
        if (loaded_ || !active_) return;
        loaded_ = true;
        detached(loadTask());
      },
      Qt::QueuedConnection);
}

QCoro::Task<void> PromotionsSource::loadTask() {
  // The source may go while the feed is waiting; the guard then drops the answer.
  QPointer<PromotionsSource> self(this);
  AppContext* app = AppContext::of(qmlEngine(this));
  if (!app || !app->sl.isRegistered<PromotionsFeed>()) co_return;
  auto feed = app->sl.get<PromotionsFeed>();
  auto loading = feed->load(surface_);
  const QList<Promotion> list = co_await std::move(loading);
  if (self) self->setPromotions(list);
}

void PromotionsSource::setPromotions(const QList<Promotion>& list) {
  list_ = list;
  promotions_.clear();
  for (const Promotion& p : list) promotions_ << promotionView(p);
  emit promotionsChanged();
}

void PromotionsSource::open(const QString& link) {
  AppContext* app = AppContext::of(qmlEngine(this));
  if (app) openPromotionLink(app->pages(), link);
}

// Pages count from 1, so position 1.25 lies between pages 1 and 2 and mixes a quarter of the
// second colour into the first. A neighbour without a colour, or beyond either end, borrows the
// other's colour at zero opacity, so the backdrop fades without shifting hue: at 0.25 an opaque
// first page shows at opacity 0.25. With no colour on either side the result is invalid.
QVariant PromotionsSource::backdropAt(double position) const {
  const auto colourOf = [this](int page) -> std::optional<QColor> {
    if (page < 1 || page > list_.size()) return std::nullopt;
    return list_[page - 1].background;
  };
  const int a = int(std::floor(position));
  const int b = int(std::ceil(position));
  std::optional<QColor> ca = colourOf(a);
  std::optional<QColor> cb = colourOf(b);
  if (!ca && !cb) return {};
  if (!ca) {
    ca = *cb;
    ca->setAlphaF(0);
  }
  if (!cb) {
    cb = *ca;
    cb->setAlphaF(0);
  }
  const double t = position - a;
  const auto mix = [t](double x, double y) { return x + (y - x) * t; };
  return QColor::fromRgbF(float(mix(ca->redF(), cb->redF())), float(mix(ca->greenF(), cb->greenF())),
                          float(mix(ca->blueF(), cb->blueF())), float(mix(ca->alphaF(), cb->alphaF())));
}

QVariant PromotionsSource::inkOn(const QVariant& backdrop) const {
  if (!backdrop.canConvert<QColor>() || !backdrop.isValid()) return {};
  const QColor c = backdrop.value<QColor>();
  // Below half opacity what lies behind shows through more than the backdrop does, so no ink is
  // given; from there on the ink is picked as if the colour were opaque.
  if (c.alphaF() < 0.5) return {};
  QColor opaque = c;
  opaque.setAlphaF(1);
  return AppColors::onFill(opaque);
}

}  // namespace velmora
