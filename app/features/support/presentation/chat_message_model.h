#pragma once

#include "app/core/media/picture_picker.h"
#include "app/features/support/domain/support_entities.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <memory>

namespace velmora {

// The chat's messages for the list view. A reload that only adds messages at the end inserts
// rows, and one that changes nothing touches nothing, so the view keeps its delegates and its
// scroll position.
class ChatMessageModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the chat page")
 public:
  enum Role {
    TextRole = Qt::UserRole + 1,
    TimeLabelRole,
    FromMeRole,
    ShowTimeRole,  // the last message of a run of one clock label
    PicturesRole,  // the pictures' view addresses; "" for one that may not be shown
  };

  // `picked` (may be null) holds the pictures this run uploaded: those show from memory.
  explicit ChatMessageModel(std::shared_ptr<const PickedPictures> picked, QObject* parent = nullptr);

  void setMessages(const QList<ChatMessage>& messages);
  const QList<ChatMessage>& messages() const { return messages_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  bool showsTime(int row) const;

  std::shared_ptr<const PickedPictures> picked_;
  QList<ChatMessage> messages_;
};

}  // namespace velmora
