#pragma once

#include "app/features/support/domain/support_entities.h"

#include <QCoro/QCoroTask>

namespace velmora {

class SupportDataSource {
 public:
  virtual ~SupportDataSource() = default;
  // Each throws what the call or the reading throws.
  virtual QCoro::Task<QList<SupportThread>> getThreads() = 0;
  virtual QCoro::Task<TicketChat> getChat(QString threadId) = 0;
  virtual QCoro::Task<ChatMessage> sendMessage(QString threadId, QString text, QStringList attachments) = 0;
};

}  // namespace velmora
