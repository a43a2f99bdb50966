// The update feed: the folder a release tool run wrote (feed.json, its signature, the archives),
// served as static files over HTTPS on 127.0.0.1, so the app's updater can be tried end to end.
#include "devserver/dev_server.h"

#include <algorithm>
#include <fstream>

namespace velmora::devserver {

namespace fs = std::filesystem;

namespace {

// Only the last extension counts, so "feed.json.sig" is text/plain and "app.tar.gz" falls through
// to the binary type.
std::string contentTypeOf(const fs::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".json") return "application/json";
  if (ext == ".sig") return "text/plain";
  return "application/octet-stream";
}

}  // namespace

// `root` must already be canonical, because it is compared part by part with a canonical path
// below. Any refusal is nullopt, which the feed's handler answers with 404.
std::optional<fs::path> resolveServedFile(const fs::path& root, const std::string& requestPath) {
  if (requestPath.size() < 2 || requestPath.front() != '/') return std::nullopt;
  // The path arrives percent-decoded: "%2e%2e" and "%2f" are already plain here.
  fs::path candidate = root;
  size_t start = 1;
  // The `<=` gives a trailing slash one more, empty segment, so "/a/" is refused instead of being
  // read as "/a".
  while (start <= requestPath.size()) {
    const size_t end = std::min(requestPath.find('/', start), requestPath.size());
    const std::string segment = requestPath.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == ".." || segment.find('\0') != std::string::npos ||
        segment.find('\\') != std::string::npos)
      return std::nullopt;
    // A segment holds no slash here, so appending it can only extend the path; an absolute operand
    // would replace `root` altogether.
    candidate /= segment;
    start = end + 1;
  }
  std::error_code ec;
  // Every link resolved: what is left must still lie inside the folder.
  const fs::path real = fs::canonical(candidate, ec);
  if (ec) return std::nullopt;
  // Compares whole path components, not characters: with root /srv/feed, the path /srv/feed-old/x
  // stops at "feed" against "feed-old" and is refused.
  const auto [rootEnd, realEnd] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (rootEnd != root.end()) return std::nullopt;
  if (!fs::is_regular_file(real, ec)) return std::nullopt;
  return real;
}

// Returns true only once the port is bound and the listening thread has started. Failures after
// the server object is made reset `update_`, so no half-configured server is left behind.
bool DevServer::startUpdateFeed(std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::error_code ec;
  // Made canonical once here, as `resolveServedFile` requires, and copied into the route's
  // handler.
  const fs::path root = fs::canonical(options_.updateDir, ec);
  if (ec || !fs::is_directory(root)) return fail("the update folder " + options_.updateDir + " is not a folder");
  if (options_.tlsCert.empty() || options_.tlsKey.empty())
    return fail("serving an update feed needs --tls-cert and --tls-key");
  update_ = std::make_unique<httplib::SSLServer>(options_.tlsCert.c_str(), options_.tlsKey.c_str());
  if (!update_->is_valid()) {
    update_.reset();
    return fail("cannot read the certificate " + options_.tlsCert + " or its key " + options_.tlsKey);
  }
  update_->set_keep_alive_timeout(options_.keepAliveSeconds);
  update_->set_tcp_nodelay(true);
  update_->set_socket_options(exclusivePortOptions);
  update_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
    logLine("update: " + req.method + ' ' + req.path + ' ' + std::to_string(res.status));
  });

  // GET (and HEAD, which the server answers from the same route) of one file; nothing else.
  update_->Get(".*", [root](const httplib::Request& req, httplib::Response& res) {
    const auto file = resolveServedFile(root, req.path);
    std::error_code sizeError;
    // The size is read separately from the lookup, so a file removed in between also ends as 404.
    const auto size = file ? fs::file_size(*file, sizeError) : 0;
    if (!file || sizeError) {
      res.status = 404;
      res.set_content("Not found.\n", "text/plain");
      return;
    }
    // Streamed: release archives can be large.
    auto in = std::make_shared<std::ifstream>(*file, std::ios::binary);
    res.set_content_provider(static_cast<size_t>(size), contentTypeOf(*file),
                             [in](size_t offset, size_t length, httplib::DataSink& sink) {
                               // Sends at most 64 KiB a call; the library calls again with a
                               // higher offset until the full length is out. A 150 KiB file goes
                               // as 64, 64 and 22.
                               std::vector<char> buffer(std::min<size_t>(length, size_t{64} * 1024));
                               in->seekg(static_cast<std::streamoff>(offset));
                               in->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                               const std::streamsize got = in->gcount();
                               // Nothing read before the promised length is reached, for instance
                               // because the file shrank; false aborts the transfer.
                               if (got <= 0) return false;
                               sink.write(buffer.data(), static_cast<size_t>(got));
                               return true;
                             });
  });

  // Port 0 lets the system choose a free port. Both branches yield the bound port or a value that
  // is not positive, so one check covers them.
  if (options_.updatePort == 0)
    updatePort_ = update_->bind_to_any_port("127.0.0.1");
  else
    updatePort_ = update_->bind_to_port("127.0.0.1", options_.updatePort) ? options_.updatePort : -1;
  if (updatePort_ <= 0) {
    update_.reset();
    return fail(bindFailure(options_.updatePort, "--update-port"));
  }
  // Binding comes first so that a failure can be returned and `updatePort_` is known to the
  // caller; listening blocks and needs its own thread.
  updateThread_ = std::thread([this] { update_->listen_after_bind(); });
  return true;
}

}  // namespace velmora::devserver
