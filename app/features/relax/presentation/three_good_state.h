#pragma once

#include "app/core/view_state/cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

#include <array>

namespace velmora {

struct ThreeGoodData {
  std::array<QString, 3> texts;
  bool done = false;

  bool operator==(const ThreeGoodData&) const = default;
};

// Three good things: three short entries about what went well today; "Done" once each holds more
// than two characters. Nothing is kept.
class ThreeGoodState : public Cubit<ThreeGoodData> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the relax page")
  Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
  Q_PROPERTY(bool ended READ ended NOTIFY stateChanged)
  Q_PROPERTY(QStringList hints READ hints NOTIFY stateChanged)

 public:
  explicit ThreeGoodState(QObject* parent = nullptr);

  // Every entry, trimmed at both ends, is longer than two characters.
  bool ready() const;
  bool ended() const { return state().done; }
  // "1. Something good…" to "3. Something good…" in the current language.
  QStringList hints() const;

  Q_INVOKABLE void setText(int index, const QString& text);
  // "Done": ignored until `ready`.
  Q_INVOKABLE void finish();
};

}  // namespace velmora
