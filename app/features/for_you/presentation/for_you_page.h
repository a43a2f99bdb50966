#pragma once

#include "app/features/for_you/presentation/for_you_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace velmora {

class PageContext;

// The For you tab ("/for-you", "/for-you?focus=relax"): the student's dashboard, the selected
// progress series, and where each part of it leads. With the focus "relax" the screen scrolls
// once to the relax row when the first dashboard arrives.
class ForYouPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed FINAL)
  Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
  // The dashboard's figures and texts, worked out here (see `dashboard()`).
  Q_PROPERTY(QVariantMap dashboard READ dashboard NOTIFY changed FINAL)
  // The relax cards: `title`, `subtitle`, `kind`, `picture` (a URL, empty for the plain box).
  Q_PROPERTY(QVariantList relaxCards READ relaxCards NOTIFY changed FINAL)
  // The first three history rows: `title`, `subtitle`, `thumb` (a shipped picture's URL).
  Q_PROPERTY(QVariantList historyRows READ historyRows NOTIFY changed FINAL)
  Q_PROPERTY(int historyCount READ historyCount NOTIFY changed FINAL)
  Q_PROPERTY(int revisionCount READ revisionCount NOTIFY changed FINAL)
  // The chart: its days, the selected series' values and the chips (`key`, `label`, `selected`).
  Q_PROPERTY(QStringList chartDays READ chartDays NOTIFY changed FINAL)
  Q_PROPERTY(QList<double> chartValues READ chartValues NOTIFY changed FINAL)
  Q_PROPERTY(QString series READ series NOTIFY changed FINAL)
  Q_PROPERTY(QVariantList seriesChips READ seriesChips NOTIFY changed FINAL)
  // Where the relax row's heading sits in each layout (`relaxTop`), following the dashboard.
  Q_PROPERTY(double relaxTopWide READ relaxTopWide NOTIFY changed FINAL)
  Q_PROPERTY(double relaxTopNarrow READ relaxTopNarrow NOTIFY changed FINAL)
  // Set until the screen has brought the relax row into view (focus "relax" only, once).
  Q_PROPERTY(bool relaxFocusPending READ relaxFocusPending NOTIFY relaxFocusPendingChanged FINAL)

 public:
  enum Look { Loading, Failure, Data };
  Q_ENUM(Look)

  ForYouPage(PageContext& pages, std::shared_ptr<ForYouCubit> cubit, std::optional<QString> focus,
             QObject* parent = nullptr);
  ~ForYouPage() override;

  ForYouCubit* cubit() const { return cubit_.get(); }
  ProgressSeriesCubit* seriesCubit() const { return series_.get(); }
  Look look() const;
  bool refreshing() const { return cubit_->state().refreshing(); }
  QString message() const { return cubit_->state().message(); }
  // `hours`, `percent`, `reviseLabel`, `hasReviseNow`, the six stat texts (`streak`, `minutesLeft`,
  // `totalTime`, `toMaster`, `sessions`, `avgSession`), and the featured revision items
  // (`first`, `second`: `title`, `courseLine`, `duration`, `usedBy` (-1 for none), `avatars` (three
  // sources), `line`, `mindmaps`).
  QVariantMap dashboard() const;
  QVariantList relaxCards() const;
  QVariantList historyRows() const;
  int historyCount() const;
  int revisionCount() const;
  QStringList chartDays() const;
  QList<double> chartValues() const;
  QString series() const { return series_->state(); }
  QVariantList seriesChips() const;
  bool relaxFocusPending() const { return relaxFocusPending_; }

  // The y of the "Time to relax" heading on the canvas, before the top offset.
  static double relaxTop(const ForYouData& data, bool wide);
  Q_INVOKABLE double relaxTop(bool wide) const;
  double relaxTopWide() const { return relaxTop(true); }
  double relaxTopNarrow() const { return relaxTop(false); }
  // The location a revision item opens.
  static std::optional<QString> revisionRoute(const RevisionItem& item);
  // The picture a relax card shows: its web address, else the shipped picture of its slug, else
  // none (the plain box).
  static QUrl relaxPicture(const StudyItem& item);
  // The shipped thumbnail of a history row's kind.
  static QString historyThumb(const QString& kind);

  Q_INVOKABLE void onFavourites();
  Q_INVOKABLE void onFullPlan();
  Q_INVOKABLE void onReviseNow();
  Q_INVOKABLE void onRevision(int index);
  Q_INVOKABLE void onRelax(int index);
  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onSeries(const QString& key);
  // The screen brought the relax row into view, or could not.
  Q_INVOKABLE void relaxFocused();

 signals:
  void changed();
  void relaxFocusPendingChanged();

 private:
  void follow();
  void openRoute(const std::optional<QString>& location);

  PageContext& pages_;
  std::shared_ptr<ForYouCubit> cubit_;
  std::unique_ptr<ProgressSeriesCubit> series_;
  std::optional<QString> focus_;
  bool relaxHandled_ = false;
  bool relaxFocusPending_ = false;
};

}  // namespace velmora
