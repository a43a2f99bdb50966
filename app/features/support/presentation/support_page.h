#pragma once

#include "app/features/support/presentation/chat_page.h"
#include "app/features/support/presentation/support_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>

namespace velmora {

class PageContext;

// The support tab: the thread list, and on a wide window the selected thread's chat beside it.
class SupportPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
  // One entry per thread in the server's order: `id`, `team`, `avatar` (an app asset),
  // `preview` (the start hint when there is none), `timeLabel`, `announcement`, `hasTicket`,
  // `ticketTitle`.
  Q_PROPERTY(QVariantList threads READ threads NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged FINAL)
  // The selected thread's chat, made when a thread is selected; null before.
  Q_PROPERTY(velmora::ChatPage* chat READ chat NOTIFY selectionChanged FINAL)

 public:
  enum Look { Loading, Empty, Data, Failure };
  Q_ENUM(Look)

  // Makes the embedded chat of a thread.
  using ChatBuilder = std::function<ChatPage*(const QString& threadId)>;

  SupportPage(PageContext& pages, std::shared_ptr<SupportCubit> cubit, ChatBuilder buildChat,
              QObject* parent = nullptr);
  ~SupportPage() override;

  SupportCubit* cubit() const { return cubit_.get(); }
  Look look() const;
  bool refreshing() const { return cubit_->state().refreshing(); }
  QString message() const { return cubit_->state().message(); }
  QVariantList threads() const;
  QString selectedId() const { return selectedId_; }
  ChatPage* chat() const { return chat_; }

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onRetry();
  // A narrow window opens the chat on its own route; a wide one selects the thread beside the
  // list, with a fresh chat for another thread.
  Q_INVOKABLE void onOpen(const QString& threadId, bool wide);

 signals:
  void stateChanged();
  void selectionChanged();

 private:
  QCoro::Task<void> openChat(QString threadId);

  PageContext& pages_;
  std::shared_ptr<SupportCubit> cubit_;
  ChatBuilder buildChat_;
  QString selectedId_;
  QPointer<ChatPage> chat_;
};

}  // namespace velmora
