#pragma once

#include "app/core/view_state/result.h"
#include "app/core/view_state/view_state.h"
#include "app/features/profile/presentation/mudra_format.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>

#include <functional>

namespace velmora {

class PageContext;

// The mudra ledger as the server sends it, with a filter for credits or debits. The page holds
// its loading state itself; the filter lives as long as the page and survives every reload.
class MudraHistoryPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
  Q_PROPERTY(Filter filter READ filter NOTIFY stateChanged FINAL)
  // The rows that pass the filter: `title`, `when`, `amount` ("+5", "−50"), `credit`.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged FINAL)

 public:
  // List: rows to show; NoMatch: entries, but none passes the filter; Empty: no entries at all.
  enum Look { Loading, Empty, List, NoMatch, Failure };
  Q_ENUM(Look)
  enum Filter { All, Credits, Debits };
  Q_ENUM(Filter)

  using Load = std::function<QCoro::Task<Result<QList<MudraEntry>>>()>;

  MudraHistoryPage(PageContext& pages, Load load, QObject* parent = nullptr);

  Look look() const;
  QString message() const { return state_.message(); }
  Filter filter() const { return filter_; }
  QVariantList rows() const;

  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onFilter(Filter filter);

  QCoro::Task<void> load();

 signals:
  void stateChanged();

 private:
  QList<MudraEntry> shown() const;

  PageContext& pages_;
  Load load_;
  ViewState<QList<MudraEntry>> state_ = ViewLoading{};
  Filter filter_ = All;
};

}  // namespace velmora
