#pragma once

#include "app/features/packages/data/package_models.h"
#include "app/features/packages/presentation/opening_countdown.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace velmora {

class PageContext;

// The page of `/bundle`: the bundle mode, the 2 to 4 subjects picked, the bundle's price and what
// it saves, and buying it into the cart on the way to the payment flow. Its state lives as long
// as the page; every rule the screen shows is worked out here.
class BundlePage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(bool hasBar READ hasBar NOTIFY changed FINAL)
  Q_PROPERTY(QVariantList modes READ modes NOTIFY changed FINAL)
  Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed FINAL)
  Q_PROPERTY(QVariantList steps READ steps NOTIFY changed FINAL)
  Q_PROPERTY(QString pickedText READ pickedText NOTIFY changed FINAL)
  Q_PROPERTY(QString nudgeText READ nudgeText NOTIFY changed FINAL)
  Q_PROPERTY(QVariantList subjects READ subjects NOTIFY changed FINAL)
  Q_PROPERTY(QString savingTitle READ savingTitle NOTIFY changed FINAL)
  Q_PROPERTY(QString savingBody READ savingBody NOTIFY changed FINAL)
  Q_PROPERTY(QString barPrice READ barPrice NOTIFY changed FINAL)
  Q_PROPERTY(QString barHint READ barHint NOTIFY changed FINAL)
  Q_PROPERTY(bool barCountdown READ barCountdown NOTIFY changed FINAL)
  Q_PROPERTY(QVariant barOpensAt READ barOpensAt NOTIFY changed FINAL)
  Q_PROPERTY(QString modeKey READ modeKey NOTIFY changed FINAL)
  Q_PROPERTY(bool canBuyNow READ canBuyNow NOTIFY changed FINAL)
  Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
  Q_PROPERTY(velmora::CountdownClock* clock READ clock CONSTANT FINAL)

 public:
  enum Look { Loading, Failed, NotOnSale, Ready };
  Q_ENUM(Look)

  struct Calls {
    std::function<QCoro::Task<BundleOptions>()> bundles;
    std::function<QCoro::Task<void>(QString modeKey, QStringList courseIds)> addBundle;
    std::function<QCoro::Task<void>()> reloadCart;
  };

  BundlePage(PageContext& pages, Calls calls, CountdownClock* clock = nullptr, QObject* parent = nullptr);

  // The state, as the rules read it.
  const std::optional<BundleOptions>& options() const { return options_; }
  bool failed() const { return failed_; }
  QString modeKey() const { return modeKey_; }
  const QStringList& picked() const { return picked_; }
  std::optional<int> desiredSize() const { return desiredSize_; }

  // The derived values.
  std::optional<BundleMode> current() const;
  int count() const;
  std::optional<qint64> price() const;
  bool complete() const { return count() == picked_.size(); }
  QList<BundleCandidate> eligible() const;
  qint64 single(const BundleCandidate& c) const;
  qint64 singleTotal() const;
  bool canBuyNow() const;
  // The hint under the subjects' heading, or none.
  QString nudge(int eligibleCount) const;
  // The saving line: title and body.
  std::pair<QString, QString> savingBenefit() const;
  // "₹450 each" or "≈ ₹333 each".
  static QString each(qint64 price, int size);
  // What a failed purchase shows.
  static QString reason(const QString& errorText);

  Look look() const;
  bool hasBar() const;
  QVariantList modes() const;
  bool hasCurrent() const { return current().has_value(); }
  QVariantList steps() const;
  QString pickedText() const;
  QString nudgeText() const;
  QVariantList subjects() const;
  QString savingTitle() const { return savingBenefit().first; }
  QString savingBody() const { return savingBenefit().second; }
  QString barPrice() const;
  QString barHint() const;
  bool barCountdown() const;
  QVariant barOpensAt() const;
  bool busy() const { return busy_; }
  CountdownClock* clock() const { return clock_; }

  Q_INVOKABLE void pickMode(const QString& key);
  Q_INVOKABLE void pickSize(int size);
  Q_INVOKABLE void toggle(const QString& courseId);
  Q_INVOKABLE void info();
  Q_INVOKABLE void load();
  Q_INVOKABLE void buy();
  Q_INVOKABLE void onBack();

  QCoro::Task<void> loadTask();
  QCoro::Task<void> buyTask();

 signals:
  void changed();

 private:
  PageContext& pages_;
  Calls calls_;
  CountdownClock* clock_;
  std::optional<BundleOptions> options_;
  bool failed_ = false;
  bool busy_ = false;
  QString modeKey_ = QStringLiteral("topper");
  QStringList picked_;
  std::optional<int> desiredSize_;
};

}  // namespace velmora
