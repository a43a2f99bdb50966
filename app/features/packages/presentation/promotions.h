#pragma once

#include "app/core/utils/clock.h"
#include "app/features/packages/data/promotion.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>

namespace velmora {

class PageContext;

// The promotions of each surface, kept for five minutes. One per app (a registry entry). It never
// fails: an error gives an empty list and keeps nothing, so the next load asks again.
class PromotionsFeed {
 public:
  static constexpr std::chrono::seconds kKeep{300};
  // Without `fetch` (no packages service) every load gives an empty list.
  using Fetch = std::function<QCoro::Task<QList<Promotion>>(QString surface)>;

  PromotionsFeed(Fetch fetch, std::shared_ptr<Clock> clock) : fetch_(std::move(fetch)), clock_(std::move(clock)) {}

  QCoro::Task<QList<Promotion>> load(QString surface);
  // The clock the promotions' views turn their pages on.
  const std::shared_ptr<Clock>& clock() const { return clock_; }

 private:
  struct Entry {
    std::chrono::microseconds fetched;
    QList<Promotion> promotions;
  };
  Fetch fetch_;
  std::shared_ptr<Clock> clock_;
  QHash<QString, Entry> cache_;
};

// Where a promotion's link leads inside the app or outside it.
struct PromotionTarget {
  enum Kind { None, External, Go, Push };
  Kind kind = None;
  QString location;
  bool operator==(const PromotionTarget&) const = default;
};

// The table of links: "https://" goes to the browser, a fixed set of paths into the app, and
// "/course/<id>" to that course's page when the id is one path segment; anything else, nothing.
PromotionTarget promotionTarget(const QString& link);
void openPromotionLink(PageContext& pages, const QString& link);

// One promotion as the views draw it.
QVariantMap promotionView(const Promotion& p);

// The promotions of one surface for a view, opens links. It loads once, when it is complete and
// `active` (its view is the one shown), or later, the first time it becomes active: a screen that
// holds the views of both surfaces asks only for the one it shows.
class PromotionsSource : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString surface READ surface WRITE setSurface NOTIFY surfaceChanged FINAL)
  Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged FINAL)
  Q_PROPERTY(QVariantList promotions READ promotions NOTIFY promotionsChanged FINAL)

 public:
  explicit PromotionsSource(QObject* parent = nullptr) : QObject(parent) {}

  QString surface() const { return surface_; }
  void setSurface(const QString& surface);
  bool isActive() const { return active_; }
  void setActive(bool active);
  QVariantList promotions() const { return promotions_; }

  void classBegin() override {}
  void componentComplete() override;

  Q_INVOKABLE void open(const QString& link);
  // The colour between two pages of the hero pager at scroll position `position` (page 0 the hero,
  // page i the promotion i - 1), blended from transparent where a side has none; undefined when
  // neither side has one.
  Q_INVOKABLE QVariant backdropAt(double position) const;
  // The ink for a backdrop colour: undefined below half opacity.
  Q_INVOKABLE QVariant inkOn(const QVariant& backdrop) const;

  void setPromotions(const QList<Promotion>& list);

 signals:
  void surfaceChanged();
  void activeChanged();
  void promotionsChanged();

 private:
  void maybeLoad();
  QCoro::Task<void> loadTask();

  QString surface_;
  bool active_ = true;
  bool complete_ = false;
  bool deciding_ = false;
  bool loaded_ = false;
  QList<Promotion> list_;
  QVariantList promotions_;
};

}  // namespace velmora
