// The REST client's cost per GET on loopback, against a bare QNetworkAccessManager GET of the same
// answer in the same run. The server runs on its own thread so it does not share the client's loop.
//
//   bench_api_client [rounds] [requests per round]
#include "app/core/network/api_client.h"
#include "platform/services/device_info.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/settle.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;
using velmora::test::FakeHttpServer;

namespace {

QCoro::Task<qint64> bareGets(QNetworkAccessManager& network, QUrl url, int count) {
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < count; ++i) {
    QNetworkRequest req(url);
    req.setRawHeader("accept", "application/json");
    QNetworkReply* reply = network.get(req);
    co_await reply;
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (body.isEmpty()) qFatal("empty answer");
  }
  co_return clock.nsecsElapsed();
}

QCoro::Task<qint64> clientGets(ApiClient& api, int count) {
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < count; ++i) {
    const Json answer = co_await api.get(QStringLiteral("/courses"));
    if (answer.is_null()) qFatal("empty answer");
  }
  co_return clock.nsecsElapsed();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
  const int perRound = argc > 2 ? std::max(1, atoi(argv[2])) : 200;

  // A typical small answer: a handful of courses.
  Json courses = Json::array();
  for (int i = 0; i < 8; ++i)
    courses.push_back({{"id", "c" + std::to_string(i)},
                       {"code", "CS10" + std::to_string(i)},
                       {"title", "Course"},
                       {"category", "program-core"},
                       {"description", "About the course."},
                       {"progress", 40},
                       {"price", 499},
                       {"enrolled", true}});

  QThread serverThread;
  serverThread.start();
  QObject inThread;
  inThread.moveToThread(&serverThread);
  FakeHttpServer* server = nullptr;
  QMetaObject::invokeMethod(
      &inThread,
      [&] {
        server = new FakeHttpServer;
        server->on("GET", "/courses", FakeHttpServer::Response::json(courses));
      },
      Qt::BlockingQueuedConnection);
  const QString origin = server->origin();

  QTemporaryDir dir;
  platform::Preferences prefs(dir.filePath("preferences.ini"));
  platform::PackageInfo package;
  platform::DeviceInfo device;
  QNetworkAccessManager bareNetwork;
  QNetworkAccessManager clientNetwork;
  ApiClient api(ApiClient::Options{
      .baseUrl = origin,
      .tokenProvider = []() -> QCoro::Task<std::optional<QString>> {
        co_return std::optional<QString>(QStringLiteral("bench-token"));
      },
      .preferences = &prefs,
      .deviceInfo = &device,
      .packageInfo = &package,
      .network = &clientNetwork,
  });
  const QUrl url(origin + QStringLiteral("/courses"));

  // Warm up both paths (connections, device context, device id).
  test::settle(bareGets(bareNetwork, url, 50), 60000);
  test::settle(clientGets(api, 50), 60000);

  std::vector<double> bare, client;
  for (int r = 0; r < rounds; ++r) {
    // Alternate the order so neither side always runs first.
    if (r % 2 == 0) {
      bare.push_back(double(*test::settle(bareGets(bareNetwork, url, perRound), 600000).value) / perRound);
      client.push_back(double(*test::settle(clientGets(api, perRound), 600000).value) / perRound);
    } else {
      client.push_back(double(*test::settle(clientGets(api, perRound), 600000).value) / perRound);
      bare.push_back(double(*test::settle(bareGets(bareNetwork, url, perRound), 600000).value) / perRound);
    }
  }

  const double b = median(bare) / 1000.0;
  const double c = median(client) / 1000.0;
  std::printf("rounds %d x %d GETs, answer %zu bytes\n", rounds, perRound, courses.dump().size());
  std::printf("bare QNetworkAccessManager GET: %.1f us (median per request)\n", b);
  std::printf("ApiClient GET:                 %.1f us (median per request)\n", c);
  std::printf("ratio: %.3f\n", c / b);

  QMetaObject::invokeMethod(
      &inThread, [&] { delete server; }, Qt::BlockingQueuedConnection);
  serverThread.quit();
  serverThread.wait();
  return 0;
}
