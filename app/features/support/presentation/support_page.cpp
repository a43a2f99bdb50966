#include "app/features/support/presentation/support_page.h"

#include "app/core/format/shown_text.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/strings/app_strings_signals.h"
#include "app/core/utils/detached.h"
#include "app/features/support/presentation/support_pictures.h"

namespace velmora {

SupportPage::SupportPage(PageContext& pages, std::shared_ptr<SupportCubit> cubit, ChatBuilder buildChat,
                         QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)), buildChat_(std::move(buildChat)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &SupportPage::stateChanged);
  // The start hint follows the language.
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &SupportPage::stateChanged);
  detached(cubit_->load());
}

SupportPage::~SupportPage() {
  delete chat_;
  cubit_->close();
}

SupportPage::Look SupportPage::look() const {
  switch (cubit_->state().kind()) {
    case SupportState::Kind::Loading:
      return Loading;
    case SupportState::Kind::Empty:
      return Empty;
    case SupportState::Kind::Data:
      return Data;
    case SupportState::Kind::Failure:
      break;
  }
  return Failure;
}

QVariantList SupportPage::threads() const {
  QVariantList rows;
  const QList<SupportThread>* threads = cubit_->state().data();
  if (!threads) return rows;
  for (const SupportThread& thread : *threads) {
    rows.append(QVariantMap{{QStringLiteral("id"), thread.id},
                            {QStringLiteral("team"), thread.team},
                            {QStringLiteral("avatar"), support_pictures::avatarFor(thread.team)},
                            {QStringLiteral("preview"), shownText(thread.displayPreview())},
                            {QStringLiteral("timeLabel"), thread.timeLabel},
                            {QStringLiteral("announcement"), thread.announcement},
                            {QStringLiteral("hasTicket"), thread.ticketTitle.has_value()},
                            {QStringLiteral("ticketTitle"), thread.ticketTitle.value_or(QString())}});
  }
  return rows;
}

void SupportPage::onBack() { pages_.go(QStringLiteral("/home")); }

void SupportPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

void SupportPage::onRetry() { detached(cubit_->load()); }

void SupportPage::onOpen(const QString& threadId, bool wide) {
  if (!wide) {
    detached(openChat(threadId));
    return;
  }
  if (threadId == selectedId_ && chat_) return;
  selectedId_ = threadId;
  ChatPage* old = chat_;
  chat_ = buildChat_ ? buildChat_(threadId) : nullptr;
  if (chat_) {
    chat_->setParent(this);
    // The thread's row shows its last message: read the list again after each send.
    connect(chat_, &ChatPage::sent, this, [this] { detached(cubit_->load()); });
  }
  emit selectionChanged();
  // The screen lets go of the old chat with the signal above; delete it after that.
  if (old) old->deleteLater();
}

QCoro::Task<void> SupportPage::openChat(QString threadId) {
  QPointer<SupportPage> self(this);
  const auto cubit = cubit_;
  auto chat = pages_.push(QStringLiteral("/support/payment-chat"), threadId);
  co_await std::move(chat);
  // Back from the chat: its sends may have changed the thread's row.
  if (!self) co_return;
  auto loading = cubit->load();
  co_await std::move(loading);
}

}  // namespace velmora
