#include "app/features/support/presentation/chat_message_model.h"

#include "app/core/format/shown_text.h"
#include "app/features/support/presentation/support_pictures.h"

namespace velmora {

ChatMessageModel::ChatMessageModel(std::shared_ptr<const PickedPictures> picked, QObject* parent)
    : QAbstractListModel(parent), picked_(std::move(picked)) {}

void ChatMessageModel::setMessages(const QList<ChatMessage>& messages) {
  if (messages == messages_) return;
  const int before = static_cast<int>(messages_.size());
  const bool appended =
      messages.size() > messages_.size() && std::equal(messages_.cbegin(), messages_.cend(), messages.cbegin());
  if (!appended) {
    beginResetModel();
    messages_ = messages;
    endResetModel();
    return;
  }
  beginInsertRows({}, before, static_cast<int>(messages.size()) - 1);
  messages_ = messages;
  endInsertRows();
  // The old last message may have lost its time to the new run.
  if (before > 0) emit dataChanged(index(before - 1), index(before - 1), {ShowTimeRole});
}

int ChatMessageModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(messages_.size());
}

bool ChatMessageModel::showsTime(int row) const {
  return row + 1 >= messages_.size() || messages_.at(row + 1).timeLabel != messages_.at(row).timeLabel;
}

QVariant ChatMessageModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const ChatMessage& message = messages_.at(index.row());
  switch (role) {
    case TextRole:
      return shownText(message.text);
    case TimeLabelRole:
      return message.timeLabel;
    case FromMeRole:
      return message.fromMe;
    case ShowTimeRole:
      return showsTime(index.row());
    case PicturesRole: {
      QStringList pictures;
      for (const QString& link : message.attachments) {
        const QString kept = picked_ ? picked_->memoryAddressOf(link) : QString();
        pictures.append(kept.isEmpty() ? support_pictures::sourceOf(link) : kept);
      }
      if (message.attachments.isEmpty() && message.hasImage)
        pictures.append(QStringLiteral("qrc:/assets/images/chat_screenshot.png"));
      return pictures;
    }
    default:
      return {};
  }
}

QHash<int, QByteArray> ChatMessageModel::roleNames() const {
  return {{TextRole, "text"},
          {TimeLabelRole, "timeLabel"},
          {FromMeRole, "fromMe"},
          {ShowTimeRole, "showTime"},
          {PicturesRole, "pictures"}};
}

}  // namespace velmora
