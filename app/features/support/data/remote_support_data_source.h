#pragma once

#include "app/features/support/data/support_data_source.h"

#include <memory>

namespace velmora {

class ApiClient;

// The /support/threads family over the REST client. Thread ids travel as one encoded path
// segment, so an id can never name another path.
class RemoteSupportDataSource : public SupportDataSource {
 public:
  explicit RemoteSupportDataSource(std::shared_ptr<ApiClient> api) : api_(std::move(api)) {}
  QCoro::Task<QList<SupportThread>> getThreads() override;
  QCoro::Task<TicketChat> getChat(QString threadId) override;
  QCoro::Task<ChatMessage> sendMessage(QString threadId, QString text, QStringList attachments) override;

 private:
  std::shared_ptr<ApiClient> api_;
};

}  // namespace velmora
