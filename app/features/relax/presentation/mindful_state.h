#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/relax/presentation/ticker.h"

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <optional>

namespace velmora {

struct MindfulData {
  int secondsLeft = 20;
  // The last phase the breathing video reported (true: in); none until its first report.
  std::optional<bool> videoPhase;

  bool operator==(const MindfulData&) const = default;
};

// Mindful meditation: a 20-second guided breath, counted down by the ticker, five cycles of
// 2 seconds in and 2 out; the breathing video's own reports take over the phase text once it
// plays.
class MindfulState : public Cubit<MindfulData> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the relax page")
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY stateChanged)
  Q_PROPERTY(bool ended READ ended NOTIFY stateChanged)
  Q_PROPERTY(bool inhaling READ inhaling NOTIFY stateChanged)
  Q_PROPERTY(QString phaseText READ phaseText NOTIFY stateChanged)

 public:
  static constexpr int kSeconds = 20;

  explicit MindfulState(std::shared_ptr<Clock> clock, QObject* parent = nullptr);

  int secondsLeft() const { return state().secondsLeft; }
  bool ended() const { return state().secondsLeft <= 0; }
  // The phase the count-down paces: in for two seconds, out for two.
  bool inhaling() const { return ((kSeconds - state().secondsLeft) / 2) % 2 == 0; }
  // "Breathe in." or "Breathe out.": the video's phase once it has reported one.
  QString phaseText() const;

  // The breathing video reports a new phase.
  Q_INVOKABLE void onVideoPhase(bool inhaling);

  void close() override;

 private:
  void tick();

  Ticker ticker_;
};

}  // namespace velmora
