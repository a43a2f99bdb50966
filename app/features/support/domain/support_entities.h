#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// One row of the support inbox: a thread with one support team.
struct SupportThread {
  QString id;
  QString team;
  QString preview;
  QString timeLabel;  // the clock label of the last activity; empty when the server gave none
  bool unread = false;
  bool announcement = false;
  std::optional<QString> ticketTitle;
  bool operator==(const SupportThread&) const = default;

  // The preview, or the start hint in the current language when there is none.
  QString displayPreview() const;
};

// One message of a chat.
struct ChatMessage {
  QString id;
  QString text;
  QString timeLabel;
  bool fromMe = false;
  bool hasImage = false;
  QStringList attachments;  // picture links, as the server sent them
  bool operator==(const ChatMessage&) const = default;
};

// The chat of one thread with its ticket details. The ticket's texts are the server's wording.
struct TicketChat {
  QString title;
  QString assignee;
  QString status;
  QString team;
  QString channel;
  QList<ChatMessage> messages;
  QString myName;
  QString myImage;
  bool operator==(const TicketChat&) const = default;
};

}  // namespace velmora
