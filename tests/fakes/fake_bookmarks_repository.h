#pragma once

#include "app/core/network/api_exception.h"
#include "app/features/bookmarks/domain/bookmarks_repository.h"
#include "tests/fakes/fake_clock.h"

#include <QCoro/QCoroSignal>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

namespace velmora::test {

// A bookmarks store with programmed answers. Calls are recorded as "all", "save <place>" and
// "remove <place>" (place: "kind|resource|marker"). `list` is what `all` answers unless
// `refuseAll`; saves and removals are accepted unless `refuseChanges`. While `held`, each call waits
// until `answer(call, refuse)` decides it, so tests settle calls in any order.
class FakeBookmarksRepository : public QObject, public BookmarksRepository {
  Q_OBJECT
 public:
  QList<Bookmark> list;
  bool refuseAll = false;
  bool refuseChanges = false;
  bool held = false;
  QStringList calls;

  // Forgets the calls made so far; none may still be waiting.
  void forget() {
    calls.clear();
    verdicts_.clear();
  }
  // Decides the held call at `index` of `calls` and lets the event loop deliver it.
  void answer(int index, bool refuse = false) {
    verdicts_[index] = refuse;
    emit answered();
    drainEvents();
  }
  // Decides every call still waiting.
  void answerAll(bool refuse = false) {
    for (auto& v : verdicts_)
      if (!v) v = refuse;
    emit answered();
    drainEvents();
  }

  QCoro::Task<QList<Bookmark>> all() override {
    auto wait = decided(QStringLiteral("all"), refuseAll);
    co_await std::move(wait);
    co_return QList<Bookmark>(list);
  }
  QCoro::Task<void> save(Bookmark bookmark) override {
    auto wait = decided(QStringLiteral("save ") + placeOf(bookmark), refuseChanges);
    co_await std::move(wait);
  }
  QCoro::Task<void> remove(Bookmark bookmark) override {
    auto wait = decided(QStringLiteral("remove ") + placeOf(bookmark), refuseChanges);
    co_await std::move(wait);
  }

  static QString placeOf(const Bookmark& b) { return b.kind.kind() + '|' + b.resourceId + '|' + b.marker; }

 signals:
  void answered();

 private:
  QCoro::Task<void> decided(QString call, bool refuse) {
    calls << call;
    const qsizetype index = verdicts_.size();
    verdicts_.append(held ? std::nullopt : std::optional<bool>(refuse));
    QPointer<FakeBookmarksRepository> self(this);
    while (self && !self->verdicts_[index]) co_await qCoro(this, &FakeBookmarksRepository::answered);

    if (!self || *self->verdicts_[index])
      throw ApiException(500, QStringLiteral("internal"), QStringLiteral("Refused."));
  }

  QList<std::optional<bool>> verdicts_;
};

}  // namespace velmora::test
