#include "shell/updater_channel.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora::shell {

void installUpdaterHandler(platform::MethodChannelEnd* end, std::function<void()> install) {
  end->setMethodCallHandler(
      [install = std::move(install)](const platform::MethodCall& call, const platform::MethodReply& reply) {
        if (call.method != QLatin1String("install")) {
          reply(platform::MethodResponse::notImplemented());
          return;
        }
        reply(platform::MethodResponse::success());
        // Queued on the main thread's loop behind the reply, so the install starts after the reply
        // has gone out; two installs queue one after the other.
        QTimer::singleShot(0, QCoreApplication::instance(), install);
      });
}

}  // namespace velmora::shell
