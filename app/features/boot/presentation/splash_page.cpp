#include "app/features/boot/presentation/splash_page.h"

#include "app/core/di/service_locator.h"
#include "app/core/router/app_router.h"
#include "app/core/strings/app_strings.h"
#include "app/core/update/mac_updater.h"
#include "app/core/update/update_link.h"
#include "app/features/boot/presentation/boot_cubit.h"
#include "app/main.h"
#include "platform/platform_services.h"
#include "platform/services/link_opener.h"

#include <QPointer>

namespace velmora {

UpdateGate::UpdateGate(Installer install, LinkOpener openLink, QObject* parent)
    : QObject(parent), install_(std::move(install)), openLink_(std::move(openLink)) {}

UpdateGate::~UpdateGate() = default;

void UpdateGate::set(QString label, QString message) {
  if (label == progressLabel_ && message == message_) return;
  progressLabel_ = std::move(label);
  message_ = std::move(message);
  emit changed();
}

void UpdateGate::update() {
  if (!progressLabel_.isEmpty()) return;
  set(MacUpdateState{}.label(), QString());
  // A new stream replaces (and so ends) any earlier one.
  stream_ = install_ ? install_() : nullptr;
  if (!stream_) {
    fallBack();
    return;
  }
  connect(stream_.get(), &MacUpdateStream::stateAdded, this, &UpdateGate::onState);
}

void UpdateGate::onState(const MacUpdateState& state) {
  if (!shown_) {
    // Dropping the stream takes its handler off the channel once this report is delivered.
    if (stream_) stream_->cancel();
    return;
  }
  if (state.isFailure()) {
    if (stream_) stream_->cancel();
    fallBack();
    return;
  }
  set(state.label(), QString());
}

void UpdateGate::fallBack() {
  if (!shown_) return;
  set(QString(), AppStrings::weCouldntUpdateHere());
  openLink();
}

void UpdateGate::openLink() {
  if (openLink_) openLink_(QUrl(UpdateLink::url()));
}

SplashPage::SplashPage(std::shared_ptr<BootCubit> cubit, Navigator go, UpdateGate::Installer install,
                       UpdateGate::LinkOpener openLink, QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      go_(std::move(go)),
      gate_(new UpdateGate(std::move(install), std::move(openLink), this)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &SplashPage::onDestination);
  // Not awaited: the page follows the state holder.
  cubit_->start();
}

SplashPage::~SplashPage() {
  gate_->setShown(false);
  cubit_->close();
}

SplashPage* SplashPage::create() {
  auto updater = std::make_shared<MacUpdater>(appHost().updaterChannel);
  UpdateGate::Installer install = [updater] { return updater->install(); };
  UpdateGate::LinkOpener open = [](const QUrl& url) {
    // The result is not awaited: a browser that does not open leaves the message on screen.
    if (auto* opener = appHost().services ? appHost().services->get<platform::LinkOpener>() : nullptr)
      opener->open(url);
  };
  return new SplashPage(sl.get<BootCubit>(), [](const QString& to) { appRouter().go(to); }, std::move(install),
                        std::move(open));
}

void SplashPage::setLook(const QString& look) {
  if (look_ == look) return;
  look_ = look;
  gate_->setShown(look_ == QLatin1String("update"));
  emit lookChanged();
}

void SplashPage::onDestination() {
  const std::optional<BootDestination> destination = cubit_->state();
  if (!destination) {
    setLook(QStringLiteral("splash"));
    return;
  }
  switch (*destination) {
    case BootDestination::login:
      go_(QStringLiteral("/login"));
      break;
    case BootDestination::home:
      go_(QStringLiteral("/home"));
      break;
    case BootDestination::onboarding:
      go_(QStringLiteral("/onboarding"));
      break;
    case BootDestination::updateRequired:
      setLook(QStringLiteral("update"));
      break;
    case BootDestination::unreachable:
      setLook(QStringLiteral("unreachable"));
      break;
  }
}

void SplashPage::onRetry() {
  if (look_ != QLatin1String("unreachable")) return;
  setLook(QStringLiteral("splash"));
  cubit_->start();
}

}  // namespace velmora
