/*
 * Lets a data-source test run its requests through an ApiClient to a fake server and then check
 * what arrived there. DataRig owns the client and what it points at, and the client asks the
 * identity fake for its token through a callback. A test calls signIn() where it needs a user,
 * makes its requests through `api`, then reads them back with requestsTo() or paths().
 */
#pragma once

// What the feature data-source tests share: one REST client pointed at a fake server, with the
// fake identity layer behind its token, fixed package and device facts and a fixed device id.

#include "app/core/network/api_client.h"
#include "platform/services/device_info.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_identity.h"
#include "tests/fakes/fake_messaging_service.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <memory>

namespace velmora::test {

class FixedPackageInfo : public platform::PackageInfo {
 public:
  // Public and mutable, so a test can report another version or build from its own rig.
  QString versionText = QStringLiteral("1.4.0");
  QString build = QStringLiteral("37");
  QString version() const override { return versionText; }
  QString buildNumber() const override { return build; }
};

class FixedDeviceInfo : public platform::DeviceInfo {
 public:
  QString model() const override { return QStringLiteral("Test Machine"); }
  QString systemName() const override { return QStringLiteral("Debian GNU/Linux"); }
  QString systemVersion() const override { return QStringLiteral("12"); }
};

struct DataRig {
  static inline const QString deviceId = QStringLiteral("0123456789abcdef0123456789abcdef");

  FakeHttpServer server;
  QTemporaryDir dir;
  // Built from `dir`, so `dir` has to stay declared above it.
  platform::Preferences prefs{dir.filePath("preferences.ini")};
  FixedPackageInfo package;
  FixedDeviceInfo device;
  QNetworkAccessManager network;
  FakeIdentityService identity;
  FakeGoogleSignIn google;
  FakeMessagingService messaging;
  // Declared last so that the rig's own reference goes first on destruction, while the objects the
  // client points at still exist. A copy of this pointer must not be used after the rig is gone.
  std::shared_ptr<ApiClient> api;

  explicit DataRig(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    api = std::make_shared<ApiClient>(ApiClient::Options{
        .baseUrl = server.origin(),
        .tokenProvider = [this]() { return identity.idToken(); },
        .preferences = &prefs,
        .deviceInfo = &device,
        .packageInfo = &package,
        .network = &network,
        .deviceId = deviceIdProvider(),
        .headerTimeout = timeout,
    });
  }

  static ApiClient::DeviceIdProvider deviceIdProvider() {
    return []() -> QCoro::Task<QString> { co_return deviceId; };
  }

  // Starts from a fresh copy of `nextUser` each time, so calling it without a photo clears one set
  // by an earlier call.
  void signIn(QString photoUrl = {}) {
    identity.user = identity.nextUser;
    identity.user->photoUrl = std::move(photoUrl);
  }

  // The requests to `path`, in order.
  QList<FakeHttpServer::Request> requestsTo(const QString& path) const {
    QList<FakeHttpServer::Request> out;
    for (const auto& r : server.requests())
      if (r.path == path) out.append(r);
    return out;
  }
  QStringList paths() const {
    QStringList out;
    for (const auto& r : server.requests()) out << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
    return out;
  }
};

}  // namespace velmora::test
