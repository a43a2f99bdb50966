#pragma once

#include "app/core/utils/json_fwd.h"
#include "app/features/support/domain/support_entities.h"

namespace velmora {

// Readers of the support answers. A member of the wrong kind or a date-time that cannot be read
// fails the whole answer: no list is read in part.
QList<SupportThread> supportThreadsFromJson(const Json& answer);
TicketChat ticketChatFromJson(const Json& answer);
ChatMessage chatMessageFromJson(const Json& answer);

// The body of a new message: {"text": …, "attachments": […]}.
Json chatMessageBody(const QString& text, const QStringList& attachments);

}  // namespace velmora
