// velmora-devserver: the local stand-in for Velmora's REST backend and website.
#include "devserver/dev_server.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

void usage() {
  std::cerr << "usage: velmora-devserver [--api-port N] [--web-port N] [--data DIR] [--media DIR]\n"
               "                         [--auth-emulator HOST:PORT] [--project ID] [--control]\n"
               "                         [--keep-alive SECONDS] [--large-catalogue] [--large-chat]\n"
               "                         [--state FILE [--reset]]\n"
               "                         [--update-dir DIR --tls-cert FILE --tls-key FILE [--update-port N]]\n"
               "Serves the REST API and the website on 127.0.0.1; a port of 0 picks a free one.\n"
               "With --update-dir, also serves that folder's files (an update feed) over HTTPS.\n"
               "ID tokens are accepted only from the identity emulator (--auth-emulator).\n"
               "With --large-catalogue, the catalogue holds 1,000 courses (the demo ones and generated ones).\n"
               "With --state, what students change is kept in FILE (and uploads in FILE.uploads) across\n"
               "restarts; --reset forgets it and starts from the fixtures.\n"
               "With --large-chat, every student has a support thread of 1,000 messages (\"long-chat\").\n";
}

// The whole text must be a number from 0 to 65535: "80x" stops at the x and fails. out changes
// only on success, so a bad value leaves the default in place.
bool parsePort(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!end || *end != '\0' || v < 0 || v > 65535) return false;
  out = int(v);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  velmora::devserver::Options options;
  bool updateOptionGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Null after the last argument. Options without a value ignore it, and the loop then reads it
    // as an option of its own.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // Calling this is what consumes the value, by moving i past it, so each option that takes one
    // must call it exactly once.
    auto needValue = [&] {
      if (!value) {
        std::cerr << "velmora-devserver: " << arg << " needs a value\n";
        std::exit(2);
      }
      ++i;
      return value;
    };
    // Only noted here and judged after the loop, because --update-dir may come later on the
    // command line.
    if (arg == "--update-port" || arg == "--tls-cert" || arg == "--tls-key") updateOptionGiven = true;
    if (arg == "--api-port" || arg == "--web-port" || arg == "--update-port") {
      // The reference selects the field to fill, so the three port options share one parse and one
      // error message.
      int& port = arg == "--api-port" ? options.apiPort : arg == "--web-port" ? options.webPort : options.updatePort;
      if (!parsePort(needValue(), port)) {
        std::cerr << "velmora-devserver: bad port for " << arg << '\n';
        return 2;
      }
    } else if (arg == "--data") {
      options.dataDir = needValue();
    } else if (arg == "--media") {
      options.mediaDir = needValue();
    } else if (arg == "--auth-emulator") {
      options.authEmulator = needValue();
    } else if (arg == "--project") {
      options.projectId = needValue();
    } else if (arg == "--keep-alive") {
      options.keepAliveSeconds = std::atoi(needValue());
    } else if (arg == "--update-dir") {
      options.updateDir = needValue();
    } else if (arg == "--tls-cert") {
      options.tlsCert = needValue();
    } else if (arg == "--tls-key") {
      options.tlsKey = needValue();
    } else if (arg == "--large-catalogue") {
      options.largeCatalogue = true;
    } else if (arg == "--large-chat") {
      options.largeChat = true;
    } else if (arg == "--state") {
      options.statePath = needValue();
    } else if (arg == "--reset") {
      options.resetState = true;
    } else if (arg == "--control") {
      options.control = true;
    } else if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else {
      std::cerr << "velmora-devserver: unknown option " << arg << '\n';
      usage();
      return 2;
    }
  }

  // Checked after the loop, so --reset may stand before or after --state. Wrong usage exits with
  // 2, a failed start with 1.
  if (options.resetState && options.statePath.empty()) {
    std::cerr << "velmora-devserver: --reset forgets the state kept with --state FILE: give --state too\n";
    return 2;
  }
  if (options.updateDir.empty() && updateOptionGiven) {
    std::cerr
        << "velmora-devserver: --update-port, --tls-cert and --tls-key are for the update feed: give --update-dir "
           "too\n";
    return 2;
  }

  // Wait for a stop signal on this thread; the servers run on their own.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // This must happen before the server starts its threads, because new threads inherit the mask.
  // Otherwise a stop signal could reach one of them and end the process by default, without stop()
  // being called. Blocked signals stay pending until sigwait takes them.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  velmora::devserver::DevServer server(options);
  std::string error;
  if (!server.start(&error)) {
    std::cerr << "velmora-devserver: " << error << '\n';
    return 1;
  }
  // Tests and scripts read the ports from this line.
  std::cout << "velmora-devserver: api " << server.apiOrigin() << " web " << server.webOrigin();
  // The update part appears only when there is an update feed, so a reader of this line must treat
  // it as optional.
  if (!server.updateOrigin().empty()) std::cout << " update " << server.updateOrigin();
  // std::endl also flushes: through a pipe the line could otherwise stay in the buffer while the
  // process waits for a signal.
  std::cout << std::endl;
  // This goes to standard error, which keeps the ports line alone on standard output.
  if (options.authEmulator.empty())
    velmora::devserver::logLine("velmora-devserver: no identity emulator given; every ID token is refused");

  int signal = 0;
  // Returns on SIGINT or SIGTERM, even one that arrived during startup. Shutdown then runs as
  // ordinary code on this thread, free of the limits on a signal handler.
  sigwait(&stopSignals, &signal);
  server.stop();
  return 0;
}
