#include "devserver/ordered_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace velmora::devserver {

namespace {

using Clock = std::chrono::steady_clock;

// Waits for `events` on the socket for at most `timeout` (EINTR restarts the wait); true when
// they came.
bool waitFor(socket_t sock, short events, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (true) {
    pollfd p{sock, events, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const int n = ::poll(&p, 1, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    if (n > 0) return true;
    if (n == 0 || errno != EINTR) return false;
  }
}

std::chrono::milliseconds duration(time_t sec, time_t usec) {
  return std::chrono::milliseconds(sec * 1000 + usec / 1000);
}

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
    port = ntohs(v6.sin6_port);
  }
  ip = text.data();
}

// One connection's stream: what was read past the current request stays for the next one.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(socket_t sock, std::chrono::milliseconds readTimeout, std::chrono::milliseconds writeTimeout)
      : sock_(sock), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

  bool buffered() const { return offset_ < filled_; }

  bool is_readable() const override { return buffered() || waitFor(sock_, POLLIN, readTimeout_); }
  bool is_writable() const override { return waitFor(sock_, POLLOUT, writeTimeout_); }

  ssize_t read(char* ptr, size_t size) override {
    if (!buffered()) {
      if (!is_readable()) return -1;
      ssize_t n = 0;
      do n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
      while (n < 0 && errno == EINTR);
      if (n <= 0) return n;
      offset_ = 0;
      filled_ = size_t(n);
    }
    const size_t n = std::min(size, filled_ - offset_);
    std::memcpy(ptr, buffer_.data() + offset_, n);
    offset_ += n;
    consumed_ += n;
    return ssize_t(n);
  }

  // Bytes handed out so far.
  size_t consumed() const { return consumed_; }

  // Reads and drops `count` bytes; false when they do not come.
  bool skip(size_t count) {
    std::array<char, 4096> sink{};
    while (count > 0) {
      const ssize_t n = read(sink.data(), std::min(count, sink.size()));
      if (n <= 0) return false;
      count -= size_t(n);
    }
    return true;
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t n = 0;
    do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressOf(address, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressOf(address, ip, port);
  }
  socket_t socket() const override { return sock_; }

  using httplib::Stream::write;

 private:
  socket_t sock_;
  std::chrono::milliseconds readTimeout_;
  std::chrono::milliseconds writeTimeout_;
  std::array<char, size_t{16} * 1024> buffer_{};
  size_t offset_ = 0;
  size_t filled_ = 0;
  size_t consumed_ = 0;
};

// The methods whose body cpp-httplib reads; it leaves any other request's body unread.
bool bodyIsRead(const std::string& method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" || method == "PRI";
}

}  // namespace

bool OrderedServer::waitForRequest(socket_t sock, bool buffered) const {
  if (buffered) return true;
  // A keep-alive time of 0 still gives a request that is on its way a moment to arrive.
  const auto deadline =
      Clock::now() + std::max(std::chrono::milliseconds(keep_alive_timeout_sec_ * 1000), std::chrono::milliseconds(10));
  // In short slices, so that a stopping server does not wait out the keep-alive time.
  while (svr_sock_ != INVALID_SOCKET) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{sock, POLLIN, 0};
    const int n = ::poll(&p, 1, int(std::min<std::chrono::milliseconds::rep>(left.count(), 50)));
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
  return false;
}

bool OrderedServer::process_and_close_socket(socket_t sock) {
  ConnectionStream stream(sock, duration(read_timeout_sec_, read_timeout_usec_),
                          duration(write_timeout_sec_, write_timeout_usec_));
  bool ok = false;
  for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
    if (!waitForRequest(sock, stream.buffered())) break;
    // What the request's head announced, seen once the head has been read.
    size_t headEnd = 0;
    size_t length = 0;
    bool unframed = false;
    const auto seeHead = [&](httplib::Request& req) {
      headEnd = stream.consumed();
      length = size_t(std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10));
      const bool chunked = req.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
      // A body too large is skipped by cpp-httplib on the socket itself, past this stream's buffer,
      // and a chunked body it leaves unread has no known end: either ends the connection.
      unframed = length > payload_max_length_ || (chunked && !bodyIsRead(req.method));
    };
    bool closed = false;
    ok = process_request(stream, left == 1, closed, seeHead);
    // A head that did not parse (answered 400) leaves no telling where the next request starts.
    if (!ok || closed || unframed || headEnd == 0) break;
    // The next request starts after this one's body, read or not (a GET may carry one).
    const size_t bodyRead = stream.consumed() - headEnd;
    if (length > bodyRead && !stream.skip(length - bodyRead)) break;
  }
  // Closing with unread requests would reset the connection, and a reset can throw away the
  // last answer before the client reads it: end the sending side, then let what the client
  // still sends drain for a moment before the close.
  ::shutdown(sock, SHUT_WR);
  std::array<char, 4096> drain{};
  const auto until = Clock::now() + std::chrono::milliseconds(200);
  while (Clock::now() < until && waitFor(sock, POLLIN, std::chrono::milliseconds(50)))
    if (::recv(sock, drain.data(), drain.size(), 0) <= 0) break;
  ::close(sock);
  return ok;
}

void exclusivePortOptions(socket_t sock) {
  const int yes = 1;
  ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string bindFailure(int port, const std::string& option) {
  const std::string where = "127.0.0.1:" + std::to_string(port);
  // Bind a plain socket the same way to learn why the server could not.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  int why = errno;
  if (probe >= 0) {
    exclusivePortOptions(probe);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    why = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
    ::close(probe);
  }
  if (why == EADDRINUSE)
    return "cannot listen on " + where + ": the port is taken (is another velmora-devserver running?); stop what " +
           "uses it or pick another port with " + option;
  return "cannot listen on " + where + (why != 0 ? std::string(": ") + std::strerror(why) : std::string());
}

}  // namespace velmora::devserver
