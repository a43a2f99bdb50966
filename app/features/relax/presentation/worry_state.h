#pragma once

#include "app/core/utils/clock.h"
#include "app/core/view_state/cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <memory>

namespace velmora {

struct WorryData {
  int step = 0;  // 0: write the worry, 1: name one small action, 2: ended
  bool releasing = false;
  QString worry;
  QString action;

  bool operator==(const WorryData&) const = default;
};

// Worry dump: write the worry out, let it go (the box fades away for a second), name one small
// thing to do about it. The texts live only here and go with the screen.
class WorryState : public Cubit<WorryData> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the relax page")
  Q_PROPERTY(int step READ step NOTIFY stateChanged)
  Q_PROPERTY(bool releasing READ releasing NOTIFY stateChanged)
  Q_PROPERTY(bool ended READ ended NOTIFY stateChanged)
  Q_PROPERTY(bool canLetGo READ canLetGo NOTIFY stateChanged)
  Q_PROPERTY(QString actionButtonText READ actionButtonText NOTIFY stateChanged)

 public:
  static constexpr std::chrono::seconds kReleaseTime{1};

  explicit WorryState(std::shared_ptr<Clock> clock, QObject* parent = nullptr);

  int step() const { return state().step; }
  bool releasing() const { return state().releasing; }
  bool ended() const { return state().step >= 2; }
  // More than two characters once white space is trimmed from both ends.
  bool canLetGo() const;
  // "Done" once the action holds anything but white space, else "Skip".
  QString actionButtonText() const;
  QString worry() const { return state().worry; }
  QString action() const { return state().action; }

  Q_INVOKABLE void setWorry(const QString& text);
  Q_INVOKABLE void setAction(const QString& text);
  // "Let it go": ignored unless `canLetGo`; a second later the small-action step follows.
  Q_INVOKABLE void letGo();
  // "Done" or "Skip" on the small-action step.
  Q_INVOKABLE void finish();

 private:
  QCoro::Task<void> release();

  std::shared_ptr<Clock> clock_;
};

}  // namespace velmora
