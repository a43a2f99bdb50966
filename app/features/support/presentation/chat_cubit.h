#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/support/domain/support_use_cases.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velmora {

using ChatState = ViewState<TicketChat>;

// One support chat: loads it, sends messages to it and reloads it after each send.
class ChatCubit : public Cubit<ChatState> {
  Q_OBJECT
 public:
  ChatCubit(std::shared_ptr<GetChat> getChat, std::shared_ptr<SendMessage> sendMessage, QObject* parent = nullptr);

  QString threadId() const { return threadId_; }

  // Shows nothing while it waits: what is on screen stays until the answer. Never fails.
  QCoro::Task<void> load(QString threadId);
  // Sends the trimmed text with the links (nothing when both are empty), then reloads the chat
  // whatever the answer. Gives the refusal's message when the send failed, so the page can say
  // so; nothing otherwise. Never throws.
  QCoro::Task<std::optional<QString>> send(QString text, QStringList attachments = {});

 private:
  std::shared_ptr<GetChat> getChat_;
  std::shared_ptr<SendMessage> sendMessage_;
  QString threadId_;
};

}  // namespace velmora
