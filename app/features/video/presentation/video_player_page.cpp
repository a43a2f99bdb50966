/*
 * Runs the lesson player over a list of videos. setup() makes a controller for the current video,
 * initialise() waits until it is ready and starts it, and onTick() turns its changes into the
 * near-end report, the end and the play icon. After the end the page waits, then advances to the
 * next video or pops itself. The waits are coroutines that may outlast the page, so each checks a
 * QPointer and closing_ before touching it, and generation counters let a newer hide or toast wait
 * cancel an older one.
 */
#include "app/features/video/presentation/video_player_page.h"

#include "app/core/router/page_context.h"
#include "app/core/security/address_rule.h"
#include "app/core/theme/app_colors.h"
#include "app/core/utils/detached.h"
#include "app/features/video/domain/video_rules.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>

namespace velmora {

namespace {

constexpr double kSpeeds[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

}  // namespace

// index_ is read from the member request_, as the parameter has been moved from by then, so
// request_ must stay declared before index_.
VideoPlayerPage::VideoPlayerPage(Deps deps, VideoPlayerRequest request, QObject* parent)
    : QObject(parent),
      nav_(deps.pages),
      makeController_(std::move(deps.makeController)),
      clock_(std::move(deps.clock)),
      request_(std::move(request)),
      index_(request_.startIndex) {
  if (request_.bookmarks.markers)
    connect(request_.bookmarks.markers.get(), &ValueNotifierBase::changed, this, &VideoPlayerPage::bookmarkedChanged);
  connect(AppColors::instance(), &AppColors::paletteChanged, this, &VideoPlayerPage::groundChanged);
  // No surface is known yet; setSurface() passes it to the controller later.
  setup();
}

QColor VideoPlayerPage::ground() const { return playerGround(AppColors::palette()); }

VideoPlayerPage::~VideoPlayerPage() {
  // Set first because a QPointer to the page is still valid inside this destructor: a coroutine
  // resumed by the teardown below stops only if it sees this flag or the missing controller.
  closing_ = true;
  if (request_.bookmarks.markers) disconnect(request_.bookmarks.markers.get(), nullptr, this, nullptr);
  if (request_.bookmarks.dispose) request_.bookmarks.dispose();
  // The returned pointer is not kept, so the controller is deleted on this line.
  release();
  // The screen went just before the page: the engine collects its script objects (the closures
  // of its speed menu keep the menu's QML contexts alive until then, a little more after every
  // video) and drops the compiled screen and Qt Multimedia's types once nothing uses them; the
  // controller hands the freed memory back to the system a moment later.
  if (auto* app = QCoreApplication::instance(); app && engine_)
    QTimer::singleShot(500, app, [engine = engine_] {
      // The engine may itself have been destroyed during the 500 ms.
      if (!engine) return;
      engine->collectGarbage();
      engine->trimComponentCache();
    });
}

const PlayerVideo* VideoPlayerPage::current() const {
  // startIndex is taken unchecked, so an empty list or an index out of range ends here as null,
  // which setup() turns into Failed.
  if (index_ < 0 || index_ >= request_.videos.size()) return nullptr;
  return &request_.videos.at(index_);
}

PlayerValue VideoPlayerPage::value() const { return controller_ ? controller_->value() : PlayerValue{}; }

QString VideoPlayerPage::title() const { return current() ? current()->title : QString(); }

QString VideoPlayerPage::counter() const {
  // A lone video needs no counter; index 0 of three videos gives "1 / 3".
  if (request_.videos.size() <= 1) return {};
  return QStringLiteral("%1 / %2").arg(index_ + 1).arg(request_.videos.size());
}

QString VideoPlayerPage::speedText() const { return speedLabel(speed_); }

bool VideoPlayerPage::bookmarked() const {
  const PlayerVideo* video = current();
  return video && request_.bookmarks.markers && request_.bookmarks.markers->value().contains(video->id);
}

VideoPlayerPage::PlayIcon VideoPlayerPage::playIcon() const { return playIcon_; }

QString VideoPlayerPage::positionText() const { return videoClock(value().positionMs); }

QString VideoPlayerPage::durationText() const { return videoClock(value().durationMs); }

double VideoPlayerPage::aspectRatio() const {
  const double ratio = value().aspectRatio;
  return ratio > 0 ? ratio : 16.0 / 9.0;
}

QVariantList VideoPlayerPage::speeds() const {
  QVariantList rows;
  for (const double s : kSpeeds)
    rows << QVariantMap{{QStringLiteral("label"), speedLabel(s)}, {QStringLiteral("value"), s}};
  return rows;
}

int VideoPlayerPage::speedIndex() const {
  // Exact comparison works for the listed speeds, as all of them have exact binary forms. Another
  // speed matches nothing and gives index 0.
  const auto* at = std::find(std::begin(kSpeeds), std::end(kSpeeds), speed_);
  return at == std::end(kSpeeds) ? 0 : int(at - std::begin(kSpeeds));
}

void VideoPlayerPage::setSurface(QObject* surface) {
  surface_ = surface;
  // A null surface leaves engine_ as it was, so the destructor can still clean up after the view
  // has detached.
  if (surface && qmlEngine(surface)) engine_ = qmlEngine(surface);
  if (controller_) controller_->setSurface(surface);
}

// Hands ownership to the caller and leaves controller_ null. The disconnect comes first so that a
// controller being torn down can no longer call onTick().
std::unique_ptr<PlayerController> VideoPlayerPage::release() {
  if (controller_) disconnect(controller_.get(), nullptr, this, nullptr);
  return std::move(controller_);
}

void VideoPlayerPage::setup() {
  // These two flags belong to one video and start afresh here; startApplied_ is left alone because
  // the start offset counts once per page.
  nearEndReported_ = false;
  ended_ = false;
  const PlayerVideo* video = current();
  // A lesson's address comes from the server: only what the app's address rule lets through plays.
  const QUrl address = video ? AddressRule::current().check(video->url) : QUrl();
  if (address.isEmpty() || !makeController_) {
    setStatus(Failed);
    return;
  }
  controller_ = makeController_(address);
  if (!controller_) {
    setStatus(Failed);
    return;
  }
  // The surface is attached before loading begins, so a controller made by a retry or an advance
  // draws on the same view as the last one.
  if (surface_) controller_->setSurface(surface_);
  connect(controller_.get(), &PlayerController::valueChanged, this, &VideoPlayerPage::onTick);
  setStatus(Loading);
  emit tick();
  emit bookmarkedChanged();
  refreshPlayIcon();
  // The controller's address goes along so that initialise() can tell later whether it is still
  // the current one.
  detached(initialise(controller_.get()));
}

QCoro::Task<void> VideoPlayerPage::initialise(PlayerController* controller) {
  QPointer<VideoPlayerPage> self(this);
  auto started = controller->initialize();
  const bool ready = co_await std::move(started);
  // A controller disposed of meanwhile (retry, advance, close) settles as failed: nothing to do.
  if (!self || self->closing_ || self->controller_.get() != controller) co_return;
  if (!ready) {
    setStatus(Failed);
    co_return;
  }
  // Speed and mute live in the page, not the controller, so the viewer's choices carry over to
  // each following video.
  controller->setSpeed(speed_);
  controller->setVolume(muted_ ? 0.0 : 1.0);
  controller->play();
  const qint64 startMs = qint64(request_.startSeconds) * 1000;
  // A start of 90 s seeks to 90,000 ms, only for the first video that becomes ready. A failed load
  // returns earlier and leaves the flag unset, so a retry still gets the offset.
  if (!startApplied_ && startMs > 0) controller->seekTo(startMs);
  startApplied_ = true;
  setStatus(Ready);
  refreshPlayIcon();
  emit tick();
  scheduleHide();
}

void VideoPlayerPage::onTick() {
  if (!controller_) return;
  emit tick();
  const PlayerValue v = controller_->value();
  if (!v.initialised) return;
  // A length not known yet is no end to be near.
  if (v.durationMs > 0) {
    // A video shorter than nearlyDoneMs makes the right side negative, so it is reported on the
    // first tick with a known length.
    if (!nearEndReported_ && v.positionMs >= v.durationMs - nearlyDoneMs) {
      // Set before the callback, so a tick raised from inside it cannot report twice.
      nearEndReported_ = true;
      if (request_.onNearlyDone && current()) request_.onNearlyDone(*current());
      // The callback may have closed the page or dropped the controller.
      if (!controller_ || closing_) return;
    }
    // Being at the end is not enough: playback must have stopped too. ended_ keeps further ticks
    // at the end from starting another wait.
    if (!ended_ && v.positionMs >= v.durationMs && !v.playing) {
      ended_ = true;
      setControlsVisible(true);
      onFinished();
    } else if (v.playing) {
      // Playing again rearms the end, so a replay finishes like the first run; the near-end report
      // is not rearmed.
      ended_ = false;
    }
  }
  refreshPlayIcon();
}

void VideoPlayerPage::onFinished() {
  // Of three videos, indexes 0 and 1 advance and index 2 closes the page.
  if (index_ < request_.videos.size() - 1)
    detached(advanceLater());
  else
    detached(closeLater());
}

QCoro::Task<void> VideoPlayerPage::advanceLater() {
  QPointer<VideoPlayerPage> self(this);
  auto waited = clock_->sleep(advanceAfter);
  co_await std::move(waited);
  if (!self || self->closing_) co_return;
  advance();
}

void VideoPlayerPage::advance() {
  // The old controller stops reporting before the next one exists and goes once it is set up.
  std::unique_ptr<PlayerController> previous = release();
  // The index moves before setup(), which reads the video through current().
  ++index_;
  setup();
  previous.reset();
}

QCoro::Task<void> VideoPlayerPage::closeLater() {
  QPointer<VideoPlayerPage> self(this);
  auto waited = clock_->sleep(closeAfter);
  co_await std::move(waited);
  if (!self || self->closing_) co_return;
  // Set before the pop, so a close pressed afterwards returns early and does not pop a second
  // time.
  closing_ = true;
  // The value tells whoever opened the player that the list was played to its end; onClose() pops
  // without one.
  nav_.pop(QString::fromLatin1(completed));
}

// Every call outdates the earlier waits: if a tap raises the count from 4 to 5, the wait holding 4
// wakes, sees 5 and leaves the controls visible.
void VideoPlayerPage::scheduleHide() { detached(hideLater(++hideGeneration_)); }

QCoro::Task<void> VideoPlayerPage::hideLater(quint64 generation) {
  QPointer<VideoPlayerPage> self(this);
  auto waited = clock_->sleep(hideAfter);
  co_await std::move(waited);
  if (!self || self->closing_ || generation != self->hideGeneration_) co_return;
  // Paused or ended playback keeps its controls on screen.
  if (value().playing) setControlsVisible(false);
}

QCoro::Task<void> VideoPlayerPage::clearToastLater(quint64 generation) {
  QPointer<VideoPlayerPage> self(this);
  auto waited = clock_->sleep(toastFor);
  co_await std::move(waited);
  if (!self || self->closing_ || generation != self->toastGeneration_) co_return;
  toast_.clear();
  emit toastChanged();
}

void VideoPlayerPage::setControlsVisible(bool visible) {
  if (visible == controlsVisible_) return;
  controlsVisible_ = visible;
  emit controlsVisibleChanged();
}

void VideoPlayerPage::setStatus(Status status) {
  if (status == status_) return;
  status_ = status;
  emit statusChanged();
}

void VideoPlayerPage::refreshPlayIcon() {
  // ended_ is tested first because a finished video is not playing either and would otherwise show
  // Play.
  const PlayIcon icon = ended_ ? Replay : value().playing ? Pause : Play;
  if (icon == playIcon_) return;
  playIcon_ = icon;
  emit playIconChanged();
}

void VideoPlayerPage::onClose() {
  if (closing_) return;
  closing_ = true;
  nav_.pop();
}

void VideoPlayerPage::onRetry() {
  // Only a failed video can be retried, so a second press while loading does not discard the new
  // controller.
  if (closing_ || status_ != Failed) return;
  release().reset();
  setup();
}

void VideoPlayerPage::onTogglePlay() {
  if (!controller_ || closing_) return;
  // After the end the position is rewound before playing. ended_ is cleared here, without waiting
  // for a tick, so the icon leaves Replay at once.
  if (ended_) {
    controller_->seekTo(0);
    controller_->play();
    ended_ = false;
  } else if (controller_->value().playing) {
    controller_->pause();
    setControlsVisible(true);
  } else {
    controller_->play();
    scheduleHide();
  }
  refreshPlayIcon();
}

void VideoPlayerPage::onSkip(int seconds) {
  if (!controller_ || closing_) return;
  const PlayerValue v = controller_->value();
  // Before the media is ready its length is unknown: the seek goes to the start.
  controller_->seekTo(v.initialised ? skipTarget(v.positionMs, seconds, v.durationMs) : 0);
  toast_ = skipToast(seconds);
  emit toastChanged();
  // A second skip raises the count, so the first skip's wait cannot clear the newer toast early.
  detached(clearToastLater(++toastGeneration_));
}

void VideoPlayerPage::onTap() {
  setControlsVisible(!controlsVisible_);
  // Only a tap that reveals the controls starts a hide wait.
  if (controlsVisible_) scheduleHide();
}

void VideoPlayerPage::onDoubleTap(double x, double width) {
  const int skip = doubleTapSkip(x, width);
  if (skip == 0)
    onTogglePlay();
  else
    onSkip(skip);
}

bool VideoPlayerPage::onKey(int key, int modifiers) {
  constexpr int held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  // Combinations with a held modifier are left to others. The keypad flag is not in the mask, so
  // keys carrying it still work.
  if (modifiers & held) return false;
  switch (key) {
    case Qt::Key_Space:
      onTogglePlay();
      return true;
    case Qt::Key_Left:
      onSkip(-10);
      return true;
    case Qt::Key_Right:
      onSkip(10);
      return true;
    default:
      return false;
  }
}

void VideoPlayerPage::onSpeed(double speed) {
  // Zero and negative speeds are dropped before they are stored, since initialise() would apply a
  // stored one to later videos.
  if (speed <= 0) return;
  speed_ = speed;
  emit speedChanged();
  if (controller_) controller_->setSpeed(speed);
}

void VideoPlayerPage::onToggleMute() {
  muted_ = !muted_;
  emit mutedChanged();
  // Without a controller the choice is only stored, and initialise() applies it once a video is
  // ready.
  if (controller_) controller_->setVolume(muted_ ? 0.0 : 1.0);
}

void VideoPlayerPage::onSaveMoment() {
  const PlayerVideo* video = current();
  // Saving is optional: without a current video or a save callback nothing happens.
  if (!video || !request_.bookmarks.save) return;
  // Whole seconds, the fraction dropped.
  request_.bookmarks.save(*video, int(value().positionMs / 1000));
}

}  // namespace velmora
