#pragma once

#include "app/core/course/course.h"
#include "app/features/packages/data/package_models.h"
#include "app/features/packages/presentation/opening_countdown.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace velmora {

class PageContext;

// The packages sheet of one course, for as long as it is open: the loaded packages, the chosen
// package, the purchase under way, and what the sheet shows of them. Made by the sheet's opener
// each time it opens; `close()` makes every later answer harmless.
class PackagesSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the packages sheet's opener")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)
  Q_PROPERTY(QString unitsText READ unitsText NOTIFY changed FINAL)
  Q_PROPERTY(QVariantList plans READ plans NOTIFY changed FINAL)
  Q_PROPERTY(bool offersFree READ offersFree NOTIFY changed FINAL)
  Q_PROPERTY(bool canContinueFree READ canContinueFree CONSTANT FINAL)
  Q_PROPERTY(QString freeFeatures READ freeFeatures NOTIFY changed FINAL)
  Q_PROPERTY(QString bundleFrom READ bundleFrom NOTIFY changed FINAL)
  Q_PROPERTY(bool hasBar READ hasBar NOTIFY changed FINAL)
  Q_PROPERTY(QString barPrice READ barPrice NOTIFY changed FINAL)
  Q_PROPERTY(QString barHint READ barHint NOTIFY changed FINAL)
  Q_PROPERTY(BarAction barAction READ barAction NOTIFY changed FINAL)
  Q_PROPERTY(QString barKey READ barKey NOTIFY changed FINAL)
  Q_PROPERTY(QString buyLabel READ buyLabel NOTIFY changed FINAL)
  Q_PROPERTY(QVariant barOpensAt READ barOpensAt NOTIFY changed FINAL)
  Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
  Q_PROPERTY(velmora::CountdownClock* clock READ clock CONSTANT FINAL)

 public:
  enum Look { Loading, Failed, Loaded };
  Q_ENUM(Look)
  // What the buy bar offers: the disabled "Owned", a disabled countdown, the buy button, or the
  // buy button disabled for a package the cart cannot take (no tier).
  enum BarAction { Owned, Countdown, Buy, Unbuyable };
  Q_ENUM(BarAction)

  using Loader = std::function<QCoro::Task<CoursePackages>(QString courseId)>;
  // Answers nothing on success, else the failure's text.
  using AddAtTier = std::function<QCoro::Task<std::optional<QString>>(Course course, qint64 tier)>;

  // The number of feature rows the Hustler package lacks.
  static constexpr int kExtras = 5;

  PackagesSheetState(PageContext& host, Course course, std::function<void()> onContinueFree, Loader load,
                     AddAtTier addAtTier, CountdownClock* clock, QObject* parent = nullptr);

  // The sheet went; nothing that arrives later changes anything.
  void close() { closed_ = true; }

  Look look() const;
  QString subtitle() const;
  QString unitsText() const;
  QVariantList plans() const;
  bool offersFree() const;
  bool canContinueFree() const { return bool(onContinueFree_); }
  QString freeFeatures() const;
  QString bundleFrom() const;
  bool hasBar() const;
  QString barPrice() const;
  QString barHint() const;
  BarAction barAction() const;
  QString barKey() const;
  QString buyLabel() const;
  QVariant barOpensAt() const;
  bool busy() const { return busy_; }
  CountdownClock* clock() const { return clock_; }

  // The units the packages unlock: "1-2", "1-5" or "3-5".
  static QString unitRange(const std::optional<QString>& sessional);
  // Whether the student owns `option` of `packages`.
  static bool owned(const CoursePackages& packages, const PackageOption& option);
  // Topper first, then Hustler, each when offered.
  QList<PackageOption> paid() const;
  std::optional<PackageOption> selected() const;

  Q_INVOKABLE void select(const QString& key);
  Q_INVOKABLE void load();
  Q_INVOKABLE void buy();
  Q_INVOKABLE void continueFree();
  Q_INVOKABLE void openBundles();

  QCoro::Task<void> loadTask();
  QCoro::Task<void> buyTask();

 signals:
  void changed();

 private:
  PageContext& host_;
  Course course_;
  std::function<void()> onContinueFree_;
  Loader load_;
  AddAtTier addAtTier_;
  CountdownClock* clock_;
  std::optional<CoursePackages> packages_;
  bool failed_ = false;
  bool busy_ = false;
  std::optional<QString> selectedKey_;
  bool closed_ = false;
};

}  // namespace velmora
