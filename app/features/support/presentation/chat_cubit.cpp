#include "app/features/support/presentation/chat_cubit.h"

#include <QPointer>

namespace velmora {

ChatCubit::ChatCubit(std::shared_ptr<GetChat> getChat, std::shared_ptr<SendMessage> sendMessage, QObject* parent)
    : Cubit(ViewLoading{}, parent), getChat_(std::move(getChat)), sendMessage_(std::move(sendMessage)) {}

QCoro::Task<void> ChatCubit::load(QString threadId) {
  QPointer<ChatCubit> self(this);
  threadId_ = threadId;
  const auto getChat = getChat_;
  const Result<TicketChat> result = co_await getChat->call(std::move(threadId));
  if (!self || self->isClosed()) co_return;
  if (result.isOk())
    self->emitState(ViewData<TicketChat>{result.value(), false});
  else
    self->emitState(ViewFailure{result.failure().message()});
}

QCoro::Task<std::optional<QString>> ChatCubit::send(QString text, QStringList attachments) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() && attachments.isEmpty()) co_return std::nullopt;
  QPointer<ChatCubit> self(this);
  const QString threadId = threadId_;
  const auto sendMessage = sendMessage_;
  SendMessageParams params{.threadId = threadId, .text = trimmed, .attachments = std::move(attachments)};
  auto sending = sendMessage->call(std::move(params));
  const Result<ChatMessage> sent = co_await std::move(sending);
  std::optional<QString> failure;
  if (sent.isErr()) failure = sent.failure().message();
  if (!self || self->isClosed()) co_return failure;
  auto reloading = self->load(threadId);
  co_await std::move(reloading);
  co_return failure;
}

}  // namespace velmora
