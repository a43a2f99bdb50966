#include "app/core/update/mac_updater.h"

#include "platform/method_channel.h"

#include <QVariantMap>

namespace velmora {

namespace {

bool isNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

bool isAbsent(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The report carried by a "state" call, or nothing when its arguments are not of that form.
std::optional<MacUpdateState> readState(const QVariant& arguments) {
  if (arguments.typeId() != QMetaType::QVariantMap) return std::nullopt;
  const QVariantMap map = arguments.toMap();
  const QVariant state = map.value(QStringLiteral("state"));
  const QVariant progress = map.value(QStringLiteral("progress"));
  const QVariant message = map.value(QStringLiteral("message"));
  if (state.typeId() != QMetaType::QString) return std::nullopt;
  if (!isAbsent(progress) && !isNumber(progress)) return std::nullopt;
  // The message is checked but not shown: the gate has its own words for a failed update.
  if (!isAbsent(message) && message.typeId() != QMetaType::QString) return std::nullopt;
  MacUpdateState result{state.toString(), std::nullopt};
  if (!isAbsent(progress)) result.progress = progress.toDouble();
  return result;
}

}  // namespace

MacUpdateStream::MacUpdateStream(MacUpdater* updater, quint64 exchange) : updater_(updater), exchange_(exchange) {}

MacUpdateStream::~MacUpdateStream() {
  if (updater_) updater_->release(exchange_);
}

void MacUpdateStream::cancel() {
  if (updater_) updater_->release(exchange_);
  end();
}

void MacUpdateStream::add(const MacUpdateState& state) {
  if (finished_) return;
  emit stateAdded(state);
  // A listener may have cancelled while handling the state.
  if (state.isFailure() && !finished_) {
    if (updater_) updater_->release(exchange_);
    end();
  }
}

void MacUpdateStream::end() {
  if (finished_) return;
  finished_ = true;
  emit finished();
}

MacUpdater::MacUpdater(platform::MethodChannelEnd* channel, QObject* parent) : QObject(parent), channel_(channel) {}

std::unique_ptr<MacUpdateStream> MacUpdater::install() {
  const quint64 exchange = ++lastExchange_;
  std::unique_ptr<MacUpdateStream> stream(new MacUpdateStream(this, exchange));
  QPointer<MacUpdateStream> target(stream.get());
  if (!channel_) {
    // No program end to talk to: the exchange fails as a missing handler would.
    QMetaObject::invokeMethod(
        stream.get(),
        [target] {
          if (target) target->add({QStringLiteral("error"), std::nullopt});
        },
        Qt::QueuedConnection);
    return stream;
  }
  current_ = exchange;
  channel_->setMethodCallHandler([target](const platform::MethodCall& call, platform::MethodReply reply) {
    reply(platform::MethodResponse::success());
    if (call.method != QLatin1String("state") || !target || target->isFinished()) return;
    if (const auto state = readState(call.arguments)) target->add(*state);
  });
  channel_->invokeMethod(QStringLiteral("install"), {}, [target](const platform::MethodResponse& response) {
    if (response.kind == platform::MethodResponse::Kind::Success) return;
    if (target && !target->isFinished()) target->add({QStringLiteral("error"), std::nullopt});
  });
  return stream;
}

void MacUpdater::release(quint64 exchange) {
  // An older exchange ending must not take the handler of a newer one off the channel.
  if (exchange != current_) return;
  current_ = 0;
  if (channel_) channel_->setMethodCallHandler({});
}

}  // namespace velmora
