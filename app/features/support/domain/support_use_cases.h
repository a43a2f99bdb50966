#pragma once

#include "app/core/usecase/use_case.h"
#include "app/features/support/domain/support_repository.h"

#include <memory>

namespace velmora {

// The student's support threads, in the server's order.
class GetThreads : public UseCase<QList<SupportThread>, NoParams> {
 public:
  explicit GetThreads(std::shared_ptr<SupportRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<QList<SupportThread>>> call(NoParams = {}) override { return repository_->getThreads(); }

 private:
  std::shared_ptr<SupportRepository> repository_;
};

// The chat of one thread.
class GetChat : public UseCase<TicketChat, QString> {
 public:
  explicit GetChat(std::shared_ptr<SupportRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<TicketChat>> call(QString threadId) override { return repository_->getChat(std::move(threadId)); }

 private:
  std::shared_ptr<SupportRepository> repository_;
};

struct SendMessageParams {
  QString threadId;
  QString text;
  QStringList attachments;
  bool operator==(const SendMessageParams&) const = default;
};

// Sends one message, with optional picture links, to a thread.
class SendMessage : public UseCase<ChatMessage, SendMessageParams> {
 public:
  explicit SendMessage(std::shared_ptr<SupportRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<ChatMessage>> call(SendMessageParams params) override {
    return repository_->sendMessage(std::move(params.threadId), std::move(params.text), std::move(params.attachments));
  }

 private:
  std::shared_ptr<SupportRepository> repository_;
};

}  // namespace velmora
