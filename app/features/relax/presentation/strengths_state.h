#pragma once

#include "app/core/view_state/cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velmora {

struct StrengthsData {
  QList<int> picked;  // indexes into the strengths, in the order they were picked; at most 3
  bool done = false;

  bool operator==(const StrengthsData&) const = default;
};

// Own your strengths: pick three of twelve strengths, read the affirmation they make out loud.
// Picks are kept by position, so the names follow a change of language.
class StrengthsState : public Cubit<StrengthsData> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the relax page")
  Q_PROPERTY(int strengthCount READ strengthCount CONSTANT)
  Q_PROPERTY(QStringList strengths READ strengths NOTIFY stateChanged)
  Q_PROPERTY(QVariantList pickedFlags READ pickedFlags NOTIFY stateChanged)
  Q_PROPERTY(int pickedCount READ pickedCount NOTIFY stateChanged)
  Q_PROPERTY(bool full READ full NOTIFY stateChanged)
  Q_PROPERTY(bool ended READ ended NOTIFY stateChanged)
  Q_PROPERTY(QString heading READ heading NOTIFY stateChanged)
  Q_PROPERTY(QString subheading READ subheading NOTIFY stateChanged)
  Q_PROPERTY(QString affirmation READ affirmation NOTIFY stateChanged)

 public:
  static constexpr int kPicks = 3;

  explicit StrengthsState(QObject* parent = nullptr);

  // The twelve strengths, in their fixed order, in the current language.
  static QStringList all();

  QStringList strengths() const { return all(); }
  int strengthCount() const { return 12; }
  // For each strength, whether it is picked.
  QVariantList pickedFlags() const;
  int pickedCount() const { return int(state().picked.size()); }
  bool full() const { return pickedCount() == kPicks; }
  bool ended() const { return state().done; }
  QString heading() const;
  QString subheading() const;
  // "I am …, … and …. …" with the picked names lower-cased, in pick order; "" until full.
  QString affirmation() const;

  // A tap on a chip: unpicks a picked strength, picks another while fewer than three are picked.
  Q_INVOKABLE void toggle(int index);
  // "Pick different ones": back to no picks.
  Q_INVOKABLE void clear();
  // "I said it": ignored until full.
  Q_INVOKABLE void finish();
};

}  // namespace velmora
