#include "app/features/auth/presentation/signup_page.h"

#include "app/core/invite/invite_clipboard.h"
#include "app/core/router/page_context.h"
#include "app/core/utils/detached.h"

#include <QPointer>
#include <QTimer>

namespace velmora {

SignUpPage::SignUpPage(PageContext& pages, std::shared_ptr<SignUpCubit> cubit, InviteReader readInvite, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)), readInvite_(std::move(readInvite)) {
  if (!readInvite_) readInvite_ = [] { return InviteClipboard::read(); };
  connect(cubit_.get(), &CubitBase::stateChanged, this, &SignUpPage::follow);
  detached([c = cubit_] { return c->load(); });
}

SignUpPage::~SignUpPage() { cubit_->close(); }

void SignUpPage::follow() {
  emit stateChanged();
  if (cubit_->state().done && !left_) {
    left_ = true;
    pages_.go(QStringLiteral("/onboarding"));
  }
}

void SignUpPage::readInviteOnce() {
  if (clipboardRead_) return;
  clipboardRead_ = true;
  // The clipboard answers after the first frame; by then the student may have typed already.
  QTimer::singleShot(0, this, [this] {
    const std::optional<QString> name = readInvite_();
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
  pages_.go(QStringLiteral("/login"));
}

void SignUpPage::onTerms() { pages_.open(QStringLiteral("/profile/terms")); }
void SignUpPage::onPrivacy() { pages_.open(QStringLiteral("/profile/privacy")); }

}  // namespace velmora
