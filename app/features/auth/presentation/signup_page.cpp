#include "app/features/auth/presentation/signup_page.h"

#include "app/core/invite/invite_clipboard.h"
#include "app/core/router/app_router.h"
#include "app/core/utils/detached.h"

#include <QPointer>
#include <QTimer>

namespace velmora {

SignUpPage::SignUpPage(std::shared_ptr<SignUpCubit> cubit, Hooks hooks, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)), hooks_(std::move(hooks)) {
  if (!hooks_.go) hooks_.go = [](const QString& to) { appRouter().go(to); };
  if (!hooks_.push) hooks_.push = [](const QString& to) { appRouter().pushLocation(to); };
  if (!hooks_.readInvite) hooks_.readInvite = [] { return InviteClipboard::read(); };
  connect(cubit_.get(), &CubitBase::stateChanged, this, &SignUpPage::follow);
  detached([c = cubit_] { return c->load(); });
}

SignUpPage::~SignUpPage() { cubit_->close(); }

void SignUpPage::follow() {
  emit stateChanged();
  if (cubit_->state().done && !left_) {
    left_ = true;
    hooks_.go(QStringLiteral("/onboarding"));
  }
}

void SignUpPage::readInviteOnce() {
  if (clipboardRead_) return;
  clipboardRead_ = true;
  // The clipboard answers after the first frame; by then the student may have typed already.
  QTimer::singleShot(0, this, [this] {
    const std::optional<QString> name = hooks_.readInvite();
    if (!name || name->isEmpty() || !cubit_->state().invitedBy.isEmpty()) return;
    friendFill_ = *name;
    emit friendFillChanged();
    cubit_->invitedByChanged(*name);
  });
}

void SignUpPage::onNameEdited(const QString& text) { cubit_->nameChanged(text); }
void SignUpPage::onRollEdited(const QString& text) { cubit_->rollChanged(text); }
void SignUpPage::onFriendEdited(const QString& text) { cubit_->invitedByChanged(text); }

void SignUpPage::onSubmit() {
  if (!canSubmit()) return;
  detached([c = cubit_] { return c->submit(); });
}

void SignUpPage::onHaveAccount() {
  if (submitting()) return;
  hooks_.go(QStringLiteral("/login"));
}

void SignUpPage::onTerms() { hooks_.push(QStringLiteral("/profile/terms")); }
void SignUpPage::onPrivacy() { hooks_.push(QStringLiteral("/profile/privacy")); }

}  // namespace velmora
