#include "app/features/auth/presentation/login_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"

namespace velmora {

namespace {

template <class... Ts>
struct Overload : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overload(Ts...) -> Overload<Ts...>;

}  // namespace

LoginPage::LoginPage(PageContext& pages, std::shared_ptr<LoginCubit> cubit, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &LoginPage::follow);
}

LoginPage::~LoginPage() { cubit_->close(); }

void LoginPage::follow() {
  emit stateChanged();
  if (const auto* done = std::get_if<LoginSucceeded>(&cubit_->state()))
    pages_.go(done->needsSignUp ? QStringLiteral("/signup") : QStringLiteral("/home"));
}

LoginPage::State LoginPage::state() const {
  return std::visit(
      Overload{[](const LoginIdle&) { return Idle; }, [](const LoginLoading&) { return Loading; },
               [](const LoginFailed&) { return Failed; }, [](const LoginDeviceExists&) { return DeviceExists; },
               [](const LoginDeviceExhausted&) { return DeviceExhausted; },
               [](const LoginRevokeForm&) { return RevokeForm; },
               [](const LoginRevokeProcessing&) { return RevokeProcessing; },
               [](const LoginSucceeded&) { return Succeeded; }},
      cubit_->state());
}

bool LoginPage::busy() const { return std::holds_alternative<LoginLoading>(cubit_->state()); }

LoginPage::Method LoginPage::runningMethod() const {
  const auto* loading = std::get_if<LoginLoading>(&cubit_->state());
  if (!loading || !loading->method) return NoMethod;
  switch (*loading->method) {
    case SignInMethod::google:
      return Google;
    case SignInMethod::apple:
      return Apple;
    case SignInMethod::email:
      return Email;
  }
  return NoMethod;
}

QString LoginPage::errorMessage() const {
  const auto* failed = std::get_if<LoginFailed>(&cubit_->state());
  return failed ? failed->message : QString();
}

LoginPage::Sheet LoginPage::sheet() const {
  const LoginState& s = cubit_->state();
  if (std::holds_alternative<LoginDeviceExists>(s)) return RevokeSheet;
  if (std::holds_alternative<LoginDeviceExhausted>(s)) return RequestRevokeSheet;
  if (std::holds_alternative<LoginRevokeForm>(s)) return RevokeFormSheet;
  if (std::holds_alternative<LoginRevokeProcessing>(s)) return InReviewSheet;
  return NoSheet;
}

QString LoginPage::revokeLabel() const {
  const auto* exists = std::get_if<LoginDeviceExists>(&cubit_->state());
  return exists ? AppStrings::revokeDevice(exists->status.used + 1, exists->status.max) : QString();
}

QString LoginPage::revokeFormError() const {
  const auto* form = std::get_if<LoginRevokeForm>(&cubit_->state());
  return form ? form->error : QString();
}

void LoginPage::setEmailMode(bool on) {
  if (on == emailMode_ || busy()) return;
  emailMode_ = on;
  emit emailModeChanged();
}

void LoginPage::setReason(const QString& reason) {
  if (reason == reason_) return;
  reason_ = reason;
  emit reasonChanged();
}

void LoginPage::onGoogle() {
  if (busy()) return;
  // The work keeps its state holder alive, should the page go first.
  detached([c = cubit_] { return c->signIn(); });
}

void LoginPage::onRegister() { onGoogle(); }

void LoginPage::onEmail(const QString& email, const QString& password) {
  if (busy() || email.trimmed().isEmpty() || password.isEmpty()) return;
  detached([c = cubit_, email, password] { return c->signInWithEmail(email, password); });
}

void LoginPage::onRevoke() {
  if (std::holds_alternative<LoginDeviceExists>(cubit_->state())) detached([c = cubit_] { return c->revokeDevice(); });
}

void LoginPage::onOpenRevokeForm() {
  if (std::holds_alternative<LoginDeviceExhausted>(cubit_->state())) cubit_->openRevokeForm();
}

void LoginPage::onDismiss() { cubit_->dismiss(); }

void LoginPage::onSubmitReason() {
  if (!canSubmitReason() || !std::holds_alternative<LoginRevokeForm>(cubit_->state())) return;
  detached([c = cubit_, r = reason_] { return c->submitRevokeRequest(r); });
}

}  // namespace velmora
