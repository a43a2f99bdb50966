#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/relax/presentation/ticker.h"

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

namespace velmora {

struct BoxData {
  int t = 0;  // elapsed seconds

  bool operator==(const BoxData&) const = default;
};

// Box breathing: seven rounds of four 4-second phases (in, hold, out, hold), one tick a second.
class BoxState : public Cubit<BoxData> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the relax page")
  Q_PROPERTY(int elapsed READ elapsed NOTIFY stateChanged)
  Q_PROPERTY(bool ended READ ended NOTIFY stateChanged)
  Q_PROPERTY(int digit READ digit NOTIFY stateChanged)
  Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY stateChanged)
  Q_PROPERTY(QString roundText READ roundText NOTIFY stateChanged)
  Q_PROPERTY(double travelled READ travelled NOTIFY stateChanged)

 public:
  static constexpr int kPhaseSeconds = 4;
  static constexpr int kRoundSeconds = 4 * kPhaseSeconds;
  static constexpr int kTotalSeconds = 7 * kRoundSeconds;

  explicit BoxState(std::shared_ptr<Clock> clock, QObject* parent = nullptr);

  int elapsed() const { return state().t; }
  bool ended() const { return state().t >= kTotalSeconds; }
  // Each phase counts 4, 3, 2, 1.
  int digit() const { return kPhaseSeconds - state().t % kPhaseSeconds; }
  QString phaseLabel() const;
  QString roundText() const;
  // Rounds gone by, as a number whose fraction is the dot's way round the box; the view eases
  // towards it over a second and hands the painter its fraction.
  double travelled() const { return double(state().t) / kRoundSeconds; }

  // The four phase labels, in order, in the current language.
  static QStringList labels();

  void close() override;

 private:
  void tick();

  Ticker ticker_;
};

}  // namespace velmora
