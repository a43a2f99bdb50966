#include "app/features/support/data/remote_support_data_source.h"

#include "app/core/network/api_client.h"
#include "app/core/utils/json.h"
#include "app/core/utils/path_segment.h"
#include "app/features/support/data/support_json.h"

namespace velmora {

namespace {
QString threadPath(const QString& threadId) { return QStringLiteral("/support/threads/") + pathSegment(threadId); }
}  // namespace

QCoro::Task<QList<SupportThread>> RemoteSupportDataSource::getThreads() {
  const auto api = api_;
  auto request = api->get(QStringLiteral("/support/threads"));
  const Json answer = co_await std::move(request);
  co_return supportThreadsFromJson(answer);
}

QCoro::Task<TicketChat> RemoteSupportDataSource::getChat(QString threadId) {
  const auto api = api_;
  auto request = api->get(threadPath(threadId));
  const Json answer = co_await std::move(request);
  co_return ticketChatFromJson(answer);
}

QCoro::Task<ChatMessage> RemoteSupportDataSource::sendMessage(QString threadId, QString text, QStringList attachments) {
  const auto api = api_;
  auto request = api->post(threadPath(threadId) + QStringLiteral("/messages"),
                           PostOptions{.body = chatMessageBody(text, attachments)});
  const Json answer = co_await std::move(request);
  co_return chatMessageFromJson(answer);
}

}  // namespace velmora
