#pragma once

#include "app/features/support/data/support_data_source.h"
#include "app/features/support/domain/support_repository.h"

#include <memory>

namespace velmora {

// Each data-source call inside `guard`.
class SupportRepositoryImpl : public SupportRepository {
 public:
  explicit SupportRepositoryImpl(std::shared_ptr<SupportDataSource> dataSource) : dataSource_(std::move(dataSource)) {}
  QCoro::Task<Result<QList<SupportThread>>> getThreads() override;
  QCoro::Task<Result<TicketChat>> getChat(QString threadId) override;
  QCoro::Task<Result<ChatMessage>> sendMessage(QString threadId, QString text, QStringList attachments) override;

 private:
  std::shared_ptr<SupportDataSource> dataSource_;
};

}  // namespace velmora
