#pragma once

#include "app/core/update/mac_update_state.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace velmora::platform {
class MethodChannelEnd;
}

namespace velmora {

class MacUpdater;

// The states of one update exchange, in order. It ends after "error" or "none" (`finished`), or
// when its owner drops it or calls `cancel`; from then on nothing more arrives. An update that
// goes through never ends it: the program is replaced and relaunched.
class MacUpdateStream : public QObject {
  Q_OBJECT
 public:
  ~MacUpdateStream() override;

  bool isFinished() const { return finished_; }
  // Stops listening: the exchange's handler leaves the channel.
  void cancel();

 signals:
  void stateAdded(const velmora::MacUpdateState& state);
  // The exchange ended (after a failure state, or on `cancel`).
  void finished();

 private:
  friend class MacUpdater;
  MacUpdateStream(MacUpdater* updater, quint64 exchange);
  void add(const MacUpdateState& state);
  void end();

  QPointer<MacUpdater> updater_;
  quint64 exchange_;
  bool finished_ = false;
};

// The app's end of in-app updates: asks the program, over the "velmora/updater" channel, to check
// for an update and install it, and turns the program's reports into a stream of states.
class MacUpdater : public QObject {
  Q_OBJECT
 public:
  explicit MacUpdater(platform::MethodChannelEnd* channel, QObject* parent = nullptr);

  // Starts an exchange at once. Only the latest exchange receives states; an earlier one simply
  // hears nothing more. Listeners connected right after the call miss nothing, since the channel
  // delivers on a later turn of the event loop.
  std::unique_ptr<MacUpdateStream> install();

 private:
  friend class MacUpdateStream;
  void release(quint64 exchange);

  QPointer<platform::MethodChannelEnd> channel_;
  // The exchange whose handler is on the channel, 0 when none.
  quint64 current_ = 0;
  quint64 lastExchange_ = 0;
};

}  // namespace velmora
