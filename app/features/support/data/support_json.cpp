#include "app/features/support/data/support_json.h"

#include "app/core/error/exceptions.h"
#include "app/core/format/iso_date_time.h"
#include "app/core/format/time_format.h"
#include "app/core/utils/json.h"
#include "app/core/utils/json_read.h"

namespace velmora {

namespace {

QString clockOf(const QString& text) {
  const std::optional<QDateTime> at = parseIsoDateTime(text);
  if (!at) throw FormatException(QStringLiteral("Invalid date format\n") + text);
  return clockLabel(*at);
}

SupportThread threadFromJson(const Json& element) {
  const Json& obj = json::object(element, "thread");
  SupportThread thread;
  thread.id = json::requireString(obj, "id");
  thread.team = json::requireString(obj, "team");
  thread.preview = json::textOr(obj, "preview");
  // An absent or null time is no time; an empty text is a date-time that cannot be read.
  if (const std::optional<QString> time = json::stringOrNone(obj, "time")) thread.timeLabel = clockOf(*time);
  thread.unread = json::flag(obj, "unread");
  thread.announcement = json::flag(obj, "announcement");
  thread.ticketTitle = json::stringOrNone(obj, "ticket_title");
  return thread;
}

}  // namespace

QList<SupportThread> supportThreadsFromJson(const Json& answer) {
  QList<SupportThread> threads;
  for (const Json& element : json::list(answer, "threads")) threads.append(threadFromJson(element));
  return threads;
}

ChatMessage chatMessageFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "message");
  ChatMessage message;
  message.id = json::requireString(obj, "id");
  message.text = json::requireString(obj, "text");
  message.timeLabel = clockOf(json::requireString(obj, "created_at"));
  message.fromMe = json::flag(obj, "from_me");
  message.hasImage = json::flag(obj, "has_image");
  message.attachments = json::textsOr(obj, "attachments");
  return message;
}

TicketChat ticketChatFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "chat");
  TicketChat chat;
  chat.title = json::asText(obj, "title");
  chat.assignee = json::asText(obj, "assignee");
  chat.status = json::asText(obj, "status");
  chat.team = json::asText(obj, "team");
  chat.channel = json::asText(obj, "channel");
  for (const Json& element : json::requireList(obj, "messages")) chat.messages.append(chatMessageFromJson(element));
  chat.myName = json::textOr(obj, "my_name");
  chat.myImage = json::textOr(obj, "my_image");
  return chat;
}

Json chatMessageBody(const QString& text, const QStringList& attachments) {
  Json links = Json::array();
  for (const QString& link : attachments) links.push_back(link.toStdString());
  Json body = Json::object();
  body["text"] = text.toStdString();
  body["attachments"] = std::move(links);
  return body;
}

}  // namespace velmora
