// The REST client's cost per GET on loopback, against a bare QNetworkAccessManager GET of the same
// answer in the same run. The server runs on its own thread so it does not share the client's loop.
//
//   bench_api_client [rounds] [requests per side of a round]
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
#include <ctime>
#include <vector>

using namespace velmora;
using velmora::test::FakeHttpServer;

namespace {

// Wall time, and CPU time of the whole process (the server thread's share is the same for both
// sides, so the CPU ratio shows the client's own work even when the machine is busy).
struct Cost {
  double wall = 0;
  double cpu = 0;
};

double cpuNow() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

QCoro::Task<Cost> bareGets(QNetworkAccessManager& network, QUrl url, int count) {
  QElapsedTimer clock;
  clock.start();
  const double cpu = cpuNow();
  for (int i = 0; i < count; ++i) {
    QNetworkRequest req(url);
    req.setRawHeader("accept", "application/json");
    QNetworkReply* reply = network.get(req);
    co_await reply;
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (body.isEmpty()) qFatal("empty answer");
  }
  co_return Cost{double(clock.nsecsElapsed()), cpuNow() - cpu};
}

QCoro::Task<Cost> clientGets(ApiClient& api, int count) {
  QElapsedTimer clock;
  clock.start();
  const double cpu = cpuNow();
  for (int i = 0; i < count; ++i) {
    const Json answer = co_await api.get(QStringLiteral("/courses"));
    if (answer.is_null()) qFatal("empty answer");
  }
  co_return Cost{double(clock.nsecsElapsed()), cpuNow() - cpu};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

Cost perRequest(QCoro::Task<Cost> run, int count) {
  const Cost total = *test::settle(std::move(run), 600000).value;
  return Cost{total.wall / count / 1000.0, total.cpu / count / 1000.0};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int pairs = argc > 1 ? std::max(1, atoi(argv[1])) : 201;
  const int perSide = argc > 2 ? std::max(1, atoi(argv[2])) : 20;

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
  QNetworkAccessManager controlNetwork;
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
  perRequest(bareGets(bareNetwork, url, 50), 50);
  perRequest(bareGets(controlNetwork, url, 50), 50);
  perRequest(clientGets(api, 50), 50);

  // Many short rounds, the sides in turn first; ratios are taken per round before the median, so
  // drifts in the machine's load cancel out. A second bare client is the control: its ratio to the
  // first shows how much of a difference is noise.
  std::vector<double> bareWall, clientWall, bareCpu, clientCpu, wallRatios, cpuRatios, controlRatios;
  for (int p = 0; p < pairs; ++p) {
    Cost b, c, k;
    if (p % 2 == 0) {
      b = perRequest(bareGets(bareNetwork, url, perSide), perSide);
      c = perRequest(clientGets(api, perSide), perSide);
      k = perRequest(bareGets(controlNetwork, url, perSide), perSide);
    } else {
      k = perRequest(bareGets(controlNetwork, url, perSide), perSide);
      c = perRequest(clientGets(api, perSide), perSide);
      b = perRequest(bareGets(bareNetwork, url, perSide), perSide);
    }
    bareWall.push_back(b.wall);
    clientWall.push_back(c.wall);
    bareCpu.push_back(b.cpu);
    clientCpu.push_back(c.cpu);
    wallRatios.push_back(c.wall / b.wall);
    cpuRatios.push_back(c.cpu / b.cpu);
    controlRatios.push_back(k.wall / b.wall);
  }

  std::printf("%d rounds of %d GETs per side, answer %zu bytes\n", pairs, perSide, courses.dump().size());
  std::printf("bare QNetworkAccessManager GET: %.1f us (median wall time per request)\n", median(bareWall));
  std::printf("ApiClient GET:                 %.1f us (median wall time per request)\n", median(clientWall));
  std::printf("ratio, wall time:   %.3f (median of the rounds' ratios)\n", median(wallRatios));
  std::printf("ratio, CPU time:    %.3f (whole process, server included)\n", median(cpuRatios));
  std::printf("CPU per GET:       %.1f us bare, %.1f us with the client (medians)\n", median(bareCpu),
              median(clientCpu));
  std::printf("control, bare/bare: %.3f (wall time; the noise floor)\n", median(controlRatios));

  QMetaObject::invokeMethod(
      &inThread, [&] { delete server; }, Qt::BlockingQueuedConnection);
  serverThread.quit();
  serverThread.wait();
  return 0;
}
