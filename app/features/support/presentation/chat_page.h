#pragma once

#include "app/features/support/presentation/chat_cubit.h"
#include "app/features/support/presentation/chat_message_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <memory>

namespace velmora {

class ImageUploader;
class PageContext;

// One support chat, on its own route or embedded beside the thread list. Holds the composer's
// text and the attach flow; the screen only shows and calls back.
class ChatPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router or the support page")
  Q_PROPERTY(Look look READ look NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString team READ team NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString channel READ channel NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString teamAvatar READ teamAvatar NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString title READ title NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString assignee READ assignee NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString status READ status NOTIFY stateChanged FINAL)
  Q_PROPERTY(velmora::ChatMessageModel* messages READ messages CONSTANT FINAL)
  Q_PROPERTY(QString composerText READ composerText WRITE setComposerText NOTIFY composerTextChanged FINAL)
  // The composer holds more than white space: its button sends; otherwise it attaches.
  Q_PROPERTY(bool canSend READ canSend NOTIFY composerTextChanged FINAL)
  // The composer's counter: characters typed, and the most a message may hold.
  Q_PROPERTY(int composerLength READ composerLength NOTIFY composerTextChanged FINAL)
  Q_PROPERTY(int maxLength READ maxLength CONSTANT FINAL)
  // Why the server refused the last send, shown beside the composer until the text changes;
  // "" otherwise.
  Q_PROPERTY(QString sendError READ sendError NOTIFY sendErrorChanged FINAL)
  Q_PROPERTY(bool showBack READ showBack CONSTANT FINAL)
  Q_PROPERTY(QString threadId READ threadId CONSTANT FINAL)
  // The picture the viewer shows over the window; "" while it is closed.
  Q_PROPERTY(QString viewing READ viewing NOTIFY viewingChanged FINAL)

 public:
  enum Look { Loading, Failure, Data };
  Q_ENUM(Look)

  // The stand-in backend's limit too: a longer text is refused with "That message is too long."
  static constexpr int kMaxLength = 4000;

  struct Deps {
    std::shared_ptr<ChatCubit> cubit;
    std::shared_ptr<ImageUploader> uploader;
    bool cameraOffered = false;
    std::shared_ptr<const PickedPictures> picked;  // what this run uploaded, shown from memory
  };

  ChatPage(PageContext& pages, Deps deps, QString threadId, bool embedded, QObject* parent = nullptr);
  ~ChatPage() override;

  ChatCubit* cubit() const { return d_.cubit.get(); }
  Look look() const;
  QString message() const { return d_.cubit->state().message(); }
  QString team() const;
  QString channel() const;
  QString teamAvatar() const;
  QString title() const;
  QString assignee() const;
  QString status() const;
  ChatMessageModel* messages() const { return messages_; }
  QString composerText() const { return composerText_; }
  void setComposerText(const QString& text);
  bool canSend() const { return !composerText_.trimmed().isEmpty(); }
  int composerLength() const { return int(composerText_.size()); }
  int maxLength() const { return kMaxLength; }
  QString sendError() const { return sendError_; }
  bool showBack() const { return !embedded_; }
  QString threadId() const { return threadId_; }
  bool busy() const { return busy_; }
  QString viewing() const { return viewing_; }

  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onProfile();
  // Sends `text` as the screen passes it and empties the composer at once.
  Q_INVOKABLE void onSend(const QString& text);
  Q_INVOKABLE void onAttach();
  // Opens the picture viewer on a message's picture (a view address from the message list).
  Q_INVOKABLE void onViewPicture(const QString& source);
  Q_INVOKABLE void onCloseViewer();

  // The steps behind the callbacks, for tests that wait for them.
  QCoro::Task<void> sendText(QString text);
  QCoro::Task<void> attach();

 signals:
  void stateChanged();
  void composerTextChanged();
  void viewingChanged();
  void sendErrorChanged();
  // A message went through: lists that show the thread's last message are out of date.
  void sent();

 private:
  const TicketChat* chat() const { return d_.cubit->state().data(); }

  PageContext& pages_;
  Deps d_;
  QString threadId_;
  bool embedded_;
  ChatMessageModel* messages_;
  QString composerText_;
  bool busy_ = false;
  QString viewing_;
  QString sendError_;

  void setSendError(const QString& error);
};

}  // namespace velmora
