/*
 * Turns the start decision into either a route or a look of the splash page. Each state the cubit
 * emits reaches `onDestination`, which navigates away or calls `setLook`, and the look decides
 * whether the gate counts as shown. The gate mirrors the states of an update stream into its label
 * and, on failure, swaps the label for a message and the browser.
 */
#include "app/features/boot/presentation/splash_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/update/mac_updater.h"
#include "app/features/boot/presentation/boot_cubit.h"

#include <QPointer>

namespace velmora {

UpdateGate::UpdateGate(Installer install, DownloadUrl downloadUrl, LinkOpener openLink, QObject* parent)
    : QObject(parent),
      install_(std::move(install)),
      downloadUrl_(std::move(downloadUrl)),
      openLink_(std::move(openLink)) {}

UpdateGate::~UpdateGate() = default;

void UpdateGate::set(QString label, QString message) {
  if (label == progressLabel_ && message == message_) return;
  progressLabel_ = std::move(label);
  message_ = std::move(message);
  emit changed();
}

void UpdateGate::update() {
  // The label doubles as the busy flag, so a second click cannot replace a running stream.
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
  // A failure ends the stream before the fallback, so no later progress can overwrite the message.
  if (state.isFailure()) {
    if (stream_) stream_->cancel();
    fallBack();
    return;
  }
  set(state.label(), QString());
}

void UpdateGate::fallBack() {
  // With the gate off screen, a failure must not open a browser.
  if (!shown_) return;
  set(QString(), AppStrings::weCouldntUpdateHere());
  openLink();
}

// The address is asked for at the moment of opening, not when the gate is built. If either
// callback is empty, nothing opens.
void UpdateGate::openLink() {
  if (openLink_ && downloadUrl_) openLink_(downloadUrl_());
}

SplashPage::SplashPage(PageContext& pages, std::shared_ptr<BootCubit> cubit, UpdateGate::Installer install,
                       UpdateGate::DownloadUrl downloadUrl, QObject* parent)
    : QObject(parent),
      pages_(pages),
      cubit_(std::move(cubit)),
      // The result is not awaited: a browser that does not open leaves the message on screen.
      gate_(new UpdateGate(
          std::move(install), std::move(downloadUrl), [&pages](const QUrl& url) { pages.openLink(url); }, this)) {
  // Connected before `start()`, because the coroutine begins running at the call and a state
  // emitted then would be missed.
  connect(cubit_.get(), &CubitBase::stateChanged, this, &SplashPage::onDestination);
  // Not awaited: the page follows the state holder.
  cubit_->start();
}

SplashPage::~SplashPage() {
  // The gate is a child object and outlives this body, so it is marked as not shown first. Closing
  // the cubit then makes a `start()` still in flight drop its destination.
  gate_->setShown(false);
  cubit_->close();
}

void SplashPage::setLook(Look look) {
  if (look_ == look) return;
  look_ = look;
  // Set before the signal, so whoever reacts to the new look finds the gate already in step.
  gate_->setShown(look_ == Update);
  emit lookChanged();
}

void SplashPage::onDestination() {
  const std::optional<BootDestination> destination = cubit_->state();
  if (!destination) {
    setLook(Splash);
    return;
  }
  switch (*destination) {
    case BootDestination::login:
      pages_.go(QStringLiteral("/login"));
      break;
    case BootDestination::home:
      pages_.go(QStringLiteral("/home"));
      break;
    case BootDestination::onboarding:
      pages_.go(QStringLiteral("/onboarding"));
      break;
    case BootDestination::updateRequired:
      setLook(Update);
      break;
    case BootDestination::unreachable:
      setLook(Unreachable);
      break;
  }
}

void SplashPage::onRetry() {
  // The first click sets the look to `Splash`, so a double click starts only one decision.
  if (look_ != Unreachable) return;
  setLook(Splash);
  cubit_->start();
}

}  // namespace velmora
