#pragma once

#include "app/features/flashcards/presentation/flashcards_cubit.h"
#include "app/features/flashcards/presentation/open_flashcards.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <memory>

namespace velmora {

class PageContext;

// The flash-card route: the drill's state holder for the cards it was opened with, flattened for
// the screen, and the screen's actions.
class FlashcardsPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  // "Flashcards" in the language current when the page was made.
  Q_PROPERTY(QString title READ title CONSTANT FINAL)
  Q_PROPERTY(Body body READ body NOTIFY stateChanged FINAL)
  // "<i> / <n>"; empty once the round is over.
  Q_PROPERTY(QString counter READ counter NOTIFY stateChanged FINAL)
  Q_PROPERTY(double progress READ progress NOTIFY stateChanged FINAL)
  Q_PROPERTY(int round READ round NOTIFY stateChanged FINAL)
  // The round was begun with "Revisit <n> cards": the round line shows above the card.
  Q_PROPERTY(bool revisiting READ revisiting NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString front READ front NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString back READ back NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString hint READ hint NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool flipped READ flipped NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool hintShown READ hintShown NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool offersHint READ offersHint NOTIFY stateChanged FINAL)
  // Each card of each round turns on its own: a new key starts unturned, without animating.
  Q_PROPERTY(QString cardKey READ cardKey NOTIFY stateChanged FINAL)
  Q_PROPERTY(int known READ known NOTIFY stateChanged FINAL)
  Q_PROPERTY(int missed READ missed NOTIFY stateChanged FINAL)
  Q_PROPERTY(int deckSize READ deckSize NOTIFY stateChanged FINAL)

 public:
  enum Body { Empty, Card, Summary };
  Q_ENUM(Body)

  // `args` may be null (a location typed without them): the drill then has no cards.
  FlashcardsPage(PageContext& pages, std::shared_ptr<FlashcardsRequest> args, FlashcardsCubit::Shuffle shuffle = {},
                 QObject* parent = nullptr);
  ~FlashcardsPage() override;

  QString title() const { return title_; }
  Body body() const;
  QString counter() const { return s().counter(); }
  double progress() const { return s().progress(); }
  int round() const { return s().round; }
  bool revisiting() const { return s().revisiting; }
  QString front() const;
  QString back() const;
  QString hint() const;
  bool flipped() const { return s().flipped; }
  bool hintShown() const { return s().hintShown; }
  bool offersHint() const { return s().offersHint(); }
  QString cardKey() const { return s().cardKey(); }
  int known() const { return s().known; }
  int missed() const { return int(s().missed.size()); }
  int deckSize() const { return int(s().deck.size()); }

  FlashcardsCubit& cubit() { return *cubit_; }

  Q_INVOKABLE void onClose();
  Q_INVOKABLE void onTapCard();
  Q_INVOKABLE void onFlip();
  Q_INVOKABLE void onShowHint();
  Q_INVOKABLE void onAnswer(bool known);
  Q_INVOKABLE void onRevisitMissed();
  Q_INVOKABLE void onStartOver();

 signals:
  void stateChanged();

 private:
  const FlashcardsState& s() const { return cubit_->state(); }

  PageContext& pages_;
  QString title_;
  std::unique_ptr<FlashcardsCubit> cubit_;
};

}  // namespace velmora
