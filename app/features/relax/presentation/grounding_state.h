#pragma once

#include "app/core/view_state/cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QString>

namespace velmora {

struct GroundingData {
  int step = 0;   // 0 to 4; 5 once ended
  int found = 0;  // items found in this step

  bool operator==(const GroundingData&) const = default;
};

// 5-4-3-2-1 grounding: five steps, one per sense, each asking for a number of things noticed, one
// button press per thing and one to move on. Only forward.
class GroundingState : public Cubit<GroundingData> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the relax page")
  Q_PROPERTY(int step READ step NOTIFY stateChanged)
  Q_PROPERTY(int found READ found NOTIFY stateChanged)
  Q_PROPERTY(int count READ count NOTIFY stateChanged)
  Q_PROPERTY(bool ended READ ended NOTIFY stateChanged)
  Q_PROPERTY(int glyph READ glyph NOTIFY stateChanged)
  Q_PROPERTY(QString heading READ heading NOTIFY stateChanged)
  Q_PROPERTY(QString buttonText READ buttonText NOTIFY stateChanged)

 public:
  static constexpr int kSteps = 5;

  explicit GroundingState(QObject* parent = nullptr);

  int step() const { return state().step; }
  int found() const { return state().found; }
  // How many things this step asks for (5 down to 1); 0 once ended.
  int count() const;
  bool ended() const { return state().step >= kSteps; }
  // The icon font glyph of this step's sense.
  int glyph() const;
  // "Notice 5 things you can see" and so on.
  QString heading() const;
  // "I found one" until the step's count is reached, then "Next" (or "Finish" on the last step).
  QString buttonText() const;

  Q_INVOKABLE void press();
};

}  // namespace velmora
