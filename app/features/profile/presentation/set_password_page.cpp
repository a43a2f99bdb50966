#include "app/features/profile/presentation/set_password_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"

#include <QPointer>

namespace velmora {

SetPasswordPage::SetPasswordPage(PageContext& pages, Deps deps, QObject* parent)
    : QObject(parent), pages_(pages), deps_(std::move(deps)) {}

void SetPasswordPage::setNewPassword(const QString& text) {
  if (newPassword_ == text) return;
  newPassword_ = text;
  emit fieldsChanged();
}

void SetPasswordPage::setConfirmation(const QString& text) {
  if (confirmation_ == text) return;
  confirmation_ = text;
  emit fieldsChanged();
}

void SetPasswordPage::onBack() {
  if (deps_.canPop && deps_.canPop())
    pages_.pop();
  else
    pages_.go(QStringLiteral("/home"));
}

void SetPasswordPage::onSave() {
  if (!busy_) detached(save());
}

QCoro::Task<void> SetPasswordPage::save() {
  if (busy_) co_return;
  // Taken as typed: a blank at either end is part of the password.
  const QString password = newPassword_;
  if (password.size() < 8) {
    error_ = AppStrings::passwordTooShort();
    emit stateChanged();
    co_return;
  }
  if (password != confirmation_) {
    error_ = AppStrings::passwordsDontMatch();
    emit stateChanged();
    co_return;
  }
  busy_ = true;
  error_.clear();
  emit stateChanged();

  QPointer<SetPasswordPage> self(this);
  const auto setPassword = deps_.setPassword;
  auto call = setPassword(password);
  const Result<void> result = co_await std::move(call);
  if (!self) co_return;
  self->busy_ = false;
  if (result.isErr()) {
    QString message = result.failure().message();
    if (message.contains(QLatin1String("requires-recent-login")))
      message = AppStrings::signInAgainToChangePassword();
    else if (const qsizetype at = message.indexOf(QLatin1String("Exception: ")); at >= 0)
      message.remove(at, 11);
    self->error_ = message;
  } else {
    self->done_ = true;
    self->newPassword_.clear();
    self->confirmation_.clear();
    emit self->fieldsChanged();
  }
  emit self->stateChanged();
}

}  // namespace velmora
