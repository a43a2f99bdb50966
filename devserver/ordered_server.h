#pragma once

#include <httplib.h>

#include <string>

namespace velmora::devserver {

// An HTTP server that answers every request of a connection, in order, pipelined ones included.
// cpp-httplib reads each request of a kept-alive connection through a fresh read buffer, so a
// request that arrived in the same read as the one before it is lost; a client that pipelines
// then pairs later answers with earlier requests. Here one buffer lives as long as the
// connection. It also stops waiting on an idle connection as soon as the server stops, and ends
// a connection without a reset, so that its last answer is not thrown away by the client.
class OrderedServer : public httplib::Server {
 private:
  bool process_and_close_socket(socket_t sock) override;
  // True when a request waits to be read on the connection (or it was closed by the client);
  // false once it has been idle for the keep-alive time or the server stops.
  bool waitForRequest(socket_t sock, bool buffered) const;
};

// Binding options for every server of the stand-in: SO_REUSEADDR (a restart may rebind at once),
// but never SO_REUSEPORT, with which a second server would bind the same port without an error
// and take half of the connections.
void exclusivePortOptions(socket_t sock);

// Why 127.0.0.1:`port` cannot be listened on, for the message that stops the start; `option`
// names the command-line option that picks another port.
std::string bindFailure(int port, const std::string& option);

}  // namespace velmora::devserver
