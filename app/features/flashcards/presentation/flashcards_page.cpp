#include "app/features/flashcards/presentation/flashcards_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"

namespace velmora {

namespace {

FlashcardsCubit::Callbacks callbacksOf(const std::shared_ptr<FlashcardsRequest>& args) {
  if (!args) return {};
  return {.onKnown = args->onKnown, .onRevisit = args->onRevisit};
}

}  // namespace

FlashcardsPage::FlashcardsPage(PageContext& pages, std::shared_ptr<FlashcardsRequest> args,
                               FlashcardsCubit::Shuffle shuffle, QObject* parent)
    : QObject(parent),
      pages_(pages),
      title_(AppStrings::flashcards()),
      cubit_(std::make_unique<FlashcardsCubit>(args ? args->cards : QList<Flashcard>{},
                                               args ? args->startAtId : std::nullopt, callbacksOf(args),
                                               std::move(shuffle))) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &FlashcardsPage::stateChanged);
}

FlashcardsPage::~FlashcardsPage() { cubit_->close(); }

FlashcardsPage::Body FlashcardsPage::body() const {
  if (!cubit_->hasCards()) return Empty;
  return s().finished() ? Summary : Card;
}

QString FlashcardsPage::front() const {
  const Flashcard* card = s().current();
  return card ? card->front : QString();
}

QString FlashcardsPage::back() const {
  const Flashcard* card = s().current();
  return card ? card->back : QString();
}

QString FlashcardsPage::hint() const {
  const Flashcard* card = s().current();
  return card ? card->hint : QString();
}

void FlashcardsPage::onClose() { pages_.pop(); }
void FlashcardsPage::onTapCard() { cubit_->tapCard(); }
void FlashcardsPage::onFlip() { cubit_->flipCard(); }
void FlashcardsPage::onShowHint() { cubit_->showHint(); }
void FlashcardsPage::onAnswer(bool known) { cubit_->answer(known); }
void FlashcardsPage::onRevisitMissed() { cubit_->revisitMissed(); }
void FlashcardsPage::onStartOver() { cubit_->startOver(); }

}  // namespace velmora
