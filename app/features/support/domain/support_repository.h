#pragma once

#include "app/core/view_state/result.h"
#include "app/features/support/domain/support_entities.h"

#include <QCoro/QCoroTask>

namespace velmora {

class SupportRepository {
 public:
  virtual ~SupportRepository() = default;
  // Never throw: failures come back as `Err`.
  virtual QCoro::Task<Result<QList<SupportThread>>> getThreads() = 0;
  virtual QCoro::Task<Result<TicketChat>> getChat(QString threadId) = 0;
  virtual QCoro::Task<Result<ChatMessage>> sendMessage(QString threadId, QString text, QStringList attachments) = 0;
};

}  // namespace velmora
