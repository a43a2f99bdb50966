#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <nlohmann/json.hpp>

namespace velmora {

// One earned reward: mudras and why.
class MudraReward {
  Q_GADGET
  QML_VALUE_TYPE(mudraReward)
  Q_PROPERTY(int amount MEMBER amount)
  Q_PROPERTY(QString reason MEMBER reason)

 public:
  int amount = 0;
  QString reason;

  bool operator==(const MudraReward&) const = default;

  // Reads the `mudras_earned` member of an activity or quiz answer. null gives no rewards;
  // anything but an array of objects with a numeric `amount` throws nlohmann::json::type_error,
  // so the whole answer fails rather than silently losing rewards.
  static QList<MudraReward> listFrom(const nlohmann::ordered_json& json);
};

// The app's bus on which earned rewards are announced. Listeners get each non-empty list after
// the announcing code has returned; nothing is kept for later listeners.
class RewardBus : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("one bus, made by the app")

 public:
  using QObject::QObject;

  void announce(const QList<MudraReward>& rewards);

 signals:
  void announced(const QList<MudraReward>& rewards);
};

}  // namespace velmora
