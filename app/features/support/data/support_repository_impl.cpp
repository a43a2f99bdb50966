#include "app/features/support/data/support_repository_impl.h"

#include "app/core/usecase/guard.h"

namespace velmora {

QCoro::Task<Result<QList<SupportThread>>> SupportRepositoryImpl::getThreads() {
  return guard(dataSource_->getThreads());
}

QCoro::Task<Result<TicketChat>> SupportRepositoryImpl::getChat(QString threadId) {
  return guard(dataSource_->getChat(std::move(threadId)));
}

QCoro::Task<Result<ChatMessage>> SupportRepositoryImpl::sendMessage(QString threadId, QString text,
                                                                    QStringList attachments) {
  return guard(dataSource_->sendMessage(std::move(threadId), std::move(text), std::move(attachments)));
}

}  // namespace velmora
