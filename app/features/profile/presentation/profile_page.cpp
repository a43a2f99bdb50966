#include "app/features/profile/presentation/profile_page.h"

#include "app/core/constants/app_constants.h"
#include "app/core/error/exceptions.h"
#include "app/core/format/time_format.h"
#include "app/core/media/picture_picker_sheet.h"
#include "app/core/media/remote_pictures.h"
#include "app/core/network/api_exception.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/utils/detached.h"
#include "app/features/profile/presentation/payment_format.h"

#include <QPointer>
#include <QUrl>

namespace velmora {

ProfilePage::ProfilePage(PageContext& pages, Deps deps, QObject* parent)
    : QObject(parent), pages_(pages), d_(std::move(deps)) {
  connect(d_.cubit.get(), &CubitBase::stateChanged, this, &ProfilePage::stateChanged);
  // The payment row's status label follows the language.
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &ProfilePage::paymentsChanged);
  // So does the month of "Joined in".
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &ProfilePage::stateChanged);
  if (d_.versionInfo) {
    const auto [number, build] = d_.versionInfo();
    version_ = build.isEmpty() ? number : number + QStringLiteral(" (") + build + QLatin1Char(')');
  }
  if (d_.paymentHistory) detached(loadPayments());
  detached(d_.cubit->load());
}

ProfilePage::~ProfilePage() { d_.cubit->close(); }

ProfilePage::Look ProfilePage::look() const {
  const ProfileState& state = d_.cubit->state();
  if (state.hasData()) return Content;
  if (state.isFailure()) return Failure;
  return Loading;
}

QString ProfilePage::shownAvatar(const QString& image) const {
  const QString kept = d_.picked ? d_.picked->memoryAddressOf(image) : QString();
  return kept.isEmpty() ? RemotePictures::fromServer(image).toString() : kept;
}

QVariantMap ProfilePage::profile() const {
  const StudentProfile* p = d_.cubit->state().data();
  if (!p) return {};
  return {{QStringLiteral("name"), p->name},
          {QStringLiteral("joined"), joinedLabel(p->joinedAt)},
          {QStringLiteral("semesterLabel"), p->semesterLabel},
          {QStringLiteral("email"), p->email},
          {QStringLiteral("username"), p->username},
          {QStringLiteral("mudras"), QString::number(p->mudras)},
          {QStringLiteral("avatar"), shownAvatar(p->image)}};
}

QVariantMap ProfilePage::firstPayment() const {
  return payments_.isEmpty() ? QVariantMap() : PaymentFormat::tile(payments_.first());
}

QCoro::Task<void> ProfilePage::loadPayments() {
  QPointer<ProfilePage> self(this);
  const auto history = d_.paymentHistory;
  auto call = history->call();
  const Result<QList<PaymentRecord>> result = co_await std::move(call);
  if (!self) co_return;
  self->payments_ = result.isOk() ? result.value() : QList<PaymentRecord>();
  emit self->paymentsChanged();
}

void ProfilePage::setPhotoBusy(bool busy) {
  if (photoBusy_ == busy) return;
  photoBusy_ = busy;
  emit photoBusyChanged();
}

QString ProfilePage::inviteText() const {
  const StudentProfile* p = d_.cubit->state().data();
  const QString username = p ? p->username : QString();
  QStringList parts{AppStrings::iMPreparingForMyExams()};
  if (!username.isEmpty()) parts << AppStrings::inviteUsernameLead() + username + AppStrings::inviteUsernameTail();
  parts << AppConstants::inviteLinkFor(d_.websiteOrigin, username);
  return parts.join(QStringLiteral("\n\n"));
}

void ProfilePage::onRetry() { detached(d_.cubit->load()); }
void ProfilePage::onBack() { pages_.pop(); }
void ProfilePage::onNotificationSettings() { pages_.open(QStringLiteral("/profile/notification-settings")); }
void ProfilePage::onTerms() { pages_.open(QStringLiteral("/profile/terms")); }
void ProfilePage::onPrivacy() { pages_.open(QStringLiteral("/profile/privacy")); }
void ProfilePage::onMyData() { pages_.open(QStringLiteral("/profile/my-data")); }
void ProfilePage::onPassword() { pages_.open(QStringLiteral("/profile/password")); }
void ProfilePage::onLanguage() { pages_.open(QStringLiteral("/profile/language")); }
void ProfilePage::onProgress() { pages_.go(QStringLiteral("/for-you")); }
void ProfilePage::onPaymentHistory() { pages_.open(QStringLiteral("/profile/payment-history")); }
void ProfilePage::onMudras() { pages_.open(QStringLiteral("/profile/mudras")); }
void ProfilePage::onPhoto() { detached(changePhoto()); }
void ProfilePage::onSignOut() { detached(signOut()); }
void ProfilePage::onEdit() { detached(edit()); }
void ProfilePage::onTheme(const QString& mode) { detached(ThemeController::setMode(mode)); }

void ProfilePage::onOpenPayment() {
  if (payments_.isEmpty()) return;
  pages_.open(QStringLiteral("/profile/payment-history/details"), QVariant::fromValue(payments_.first()));
}

void ProfilePage::onInvite() {
  if (!d_.cubit->state().hasData()) return;
  if (d_.share) d_.share(inviteText(), AppStrings::studyWithMeOnVelmora());
  pages_.showSnackBar(AppStrings::inviteCopied());
}

QCoro::Task<void> ProfilePage::edit() {
  QPointer<ProfilePage> self(this);
  auto editing = pages_.push(QStringLiteral("/profile/edit"));
  co_await std::move(editing);
  if (!self) co_return;
  auto reloading = self->d_.cubit->load();
  co_await std::move(reloading);
}

QCoro::Task<void> ProfilePage::signOut() {
  QPointer<ProfilePage> self(this);
  PageContext& pages = pages_;
  const auto cubit = d_.cubit;
  auto signingOut = cubit->signOut();
  const std::optional<QString> failure = co_await std::move(signingOut);
  if (!self) co_return;
  pages.go(QStringLiteral("/login"));
  if (failure) pages.showSnackBar(*failure);
}

QCoro::Task<void> ProfilePage::changePhoto() {
  if (photoBusy_) co_return;
  QPointer<ProfilePage> self(this);
  PageContext& pages = pages_;
  auto showing = PicturePickerSheet::show(pages, AppStrings::profilePicture(), d_.cameraOffered, this);
  const std::optional<PictureSource> source = co_await std::move(showing);
  if (!self || !source || self->photoBusy_) co_return;
  self->setPhotoBusy(true);
  const auto uploader = self->d_.uploader;
  const auto cubit = self->d_.cubit;
  std::optional<QString> failure;
  try {
    auto uploading = uploader->pickAndUpload(UploadPurpose::avatar, *source);
    const std::optional<QString> url = co_await std::move(uploading);
    if (url && self) {
      auto setting = cubit->setPhoto(*url);
      co_await std::move(setting);
    }
  } catch (...) {
    failure = textOfThrown(std::current_exception());
  }
  if (failure) pages.showSnackBar(*failure);
  if (self) self->setPhotoBusy(false);
}

}  // namespace velmora
