#include "app/features/support/presentation/chat_page.h"

#include "app/core/error/exceptions.h"
#include "app/core/media/image_uploader.h"
#include "app/core/media/picture_picker_sheet.h"
#include "app/core/router/page_context.h"
#include "app/core/utils/detached.h"
#include "app/features/support/presentation/support_pictures.h"

#include <QPointer>

namespace velmora {

ChatPage::ChatPage(PageContext& pages, Deps deps, QString threadId, bool embedded, QObject* parent)
    : QObject(parent),
      pages_(pages),
      d_(std::move(deps)),
      threadId_(std::move(threadId)),
      embedded_(embedded),
      messages_(new ChatMessageModel(d_.picked, this)) {
  connect(d_.cubit.get(), &CubitBase::stateChanged, this, [this] {
    if (const TicketChat* shown = chat()) messages_->setMessages(shown->messages);
    emit stateChanged();
  });
  detached(d_.cubit->load(threadId_));
}

ChatPage::~ChatPage() { d_.cubit->close(); }

ChatPage::Look ChatPage::look() const {
  const ChatState& state = d_.cubit->state();
  if (state.hasData()) return Data;
  if (state.isFailure()) return Failure;
  return Loading;
}

QString ChatPage::team() const { return chat() ? chat()->team : QString(); }
QString ChatPage::channel() const { return chat() ? chat()->channel : QString(); }
QString ChatPage::teamAvatar() const { return support_pictures::avatarFor(team()); }
QString ChatPage::title() const { return chat() ? chat()->title : QString(); }
QString ChatPage::assignee() const { return chat() ? chat()->assignee : QString(); }
QString ChatPage::status() const { return chat() ? chat()->status : QString(); }

void ChatPage::setComposerText(const QString& text) {
  if (text == composerText_) return;
  // An edit answers the last refusal.
  setSendError(QString());
  composerText_ = text;
  emit composerTextChanged();
}

void ChatPage::setSendError(const QString& error) {
  if (error == sendError_) return;
  sendError_ = error;
  emit sendErrorChanged();
}

void ChatPage::onRetry() { detached(d_.cubit->load(threadId_)); }

void ChatPage::onBack() { pages_.pop(); }

void ChatPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

void ChatPage::onSend(const QString& text) { detached(sendText(text)); }

void ChatPage::onAttach() { detached(attach()); }

void ChatPage::onViewPicture(const QString& source) {
  if (source.isEmpty() || source == viewing_) return;
  viewing_ = source;
  emit viewingChanged();
}

void ChatPage::onCloseViewer() {
  if (viewing_.isEmpty()) return;
  viewing_.clear();
  emit viewingChanged();
}

QCoro::Task<void> ChatPage::sendText(QString text) {
  QPointer<ChatPage> self(this);
  const auto cubit = d_.cubit;
  setComposerText(QString());
  auto sending = cubit->send(text);
  const std::optional<QString> failure = co_await std::move(sending);
  if (!self) co_return;
  if (!failure) {
    emit self->sent();
    co_return;
  }
  // A refused message is not lost: it comes back when nothing new has been typed, and the
  // refusal stands beside the composer (a snack bar would cover it).
  if (self->composerText_.isEmpty()) self->setComposerText(text);
  self->setSendError(*failure);
}

QCoro::Task<void> ChatPage::attach() {
  if (busy_) co_return;
  QPointer<ChatPage> self(this);
  PageContext& pages = pages_;
  auto showing = PicturePickerSheet::show(pages, QString(), d_.cameraOffered, this);
  const std::optional<PictureSource> source = co_await std::move(showing);
  if (!self || !source || self->busy_) co_return;
  self->busy_ = true;
  const auto uploader = self->d_.uploader;
  const auto cubit = self->d_.cubit;
  std::optional<QString> failure;
  try {
    auto uploading = uploader->pickAndUpload(UploadPurpose::chat, *source);
    const std::optional<QString> link = co_await std::move(uploading);
    if (link && self) {
      const QString text = self->composerText_;
      auto sending = cubit->send(text, {*link});
      failure = co_await std::move(sending);
      // Only what was sent leaves the composer; text typed meanwhile stays.
      if (!failure && self && self->composerText_.startsWith(text))
        self->setComposerText(self->composerText_.mid(text.size()));
      if (!failure && self) emit self->sent();
    }
  } catch (...) {
    failure = textOfThrown(std::current_exception());
  }
  if (failure) pages.showSnackBar(*failure);
  if (self) self->busy_ = false;
}

}  // namespace velmora
