#pragma once

#include "platform/method_channel.h"

#include <functional>

namespace velmora::shell {

// Installs the handler of the "velmora/updater" channel's program end: "install" is answered at
// once with no value, and `install` runs afterwards on the main thread; any other method gets the
// not-implemented answer.
void installUpdaterHandler(platform::MethodChannelEnd* end, std::function<void()> install);

}  // namespace velmora::shell
