#pragma once

// Helpers of the identity tests: running a task to its end (with its failure), and the identity
// emulator the integration tests talk to.

#include "platform/identity/identity_error.h"
#include "platform/services/google_sign_in.h"
#include "tests/fakes/test_support.h"

#include <QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

#include <exception>
#include <optional>

namespace velmora::test {

template <class T>
struct Outcome {
  std::optional<T> value;
  std::exception_ptr error;
  bool timedOut = false;

  // The identity or Google error code of the failure; "" on success.
  QString code() const {
    if (timedOut) return QStringLiteral("timed out");
    if (!error) return {};
    try {
      std::rethrow_exception(error);
    } catch (const platform::IdentityError& e) {
      return e.code();
    } catch (const platform::GoogleSignInError& e) {
      return e.codeName();
    } catch (const std::exception& e) {
      return QStringLiteral("other: ") + QString::fromUtf8(e.what());
    }
    return QStringLiteral("unknown");
  }
  QString message() const {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const platform::IdentityError& e) {
      return e.message();
    } catch (...) {
    }
    return {};
  }
};

struct Done {};

namespace detail {
template <class T>
QCoro::Task<void> capture(QCoro::Task<T> task, Outcome<T>* out, bool* done, QEventLoop* loop) {
  try {
    out->value = co_await task;
  } catch (...) {
    out->error = std::current_exception();
  }
  *done = true;
  loop->quit();
}

inline QCoro::Task<void> captureVoid(QCoro::Task<void> task, Outcome<Done>* out, bool* done, QEventLoop* loop) {
  try {
    co_await task;
    out->value = Done{};
  } catch (...) {
    out->error = std::current_exception();
  }
  *done = true;
  loop->quit();
}
}  // namespace detail

// Runs the event loop until `task` ends (or `timeoutMs` passes) and returns its value or failure.
template <class T>
Outcome<T> await(QCoro::Task<T> task, int timeoutMs = 30000) {
  Outcome<T> out;
  bool done = false;
  QEventLoop loop;
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  auto runner = detail::capture<T>(std::move(task), &out, &done, &loop);
  if (!done) loop.exec();
  out.timedOut = !done;
  return out;
}

inline Outcome<Done> await(QCoro::Task<void> task, int timeoutMs = 30000) {
  Outcome<Done> out;
  bool done = false;
  QEventLoop loop;
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  auto runner = detail::captureVoid(std::move(task), &out, &done, &loop);
  if (!done) loop.exec();
  out.timedOut = !done;
  return out;
}

// The identity emulator: the one named by FIREBASE_AUTH_EMULATOR_HOST, or one started here
// (through scripts/emulator, on a random port) and stopped when this object goes.
class EmulatorHost {
 public:
  EmulatorHost() {
    host_ = qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
    if (!host_.isEmpty()) return;
    const int port = 20000 + static_cast<int>(QRandomGenerator::global()->bounded(20000));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_AUTH_PORT"), QString::number(port));
    p.setProcessEnvironment(env);
    p.start(sourceDir() + QStringLiteral("/scripts/emulator"),
            {QDir::tempPath() + QStringLiteral("/velmora-emulator-%1.log").arg(port)});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
      error_ = QString::fromUtf8(p.readAllStandardError());
      return;
    }
    pid_ = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    host_ = QStringLiteral("127.0.0.1:%1").arg(port);
  }
  ~EmulatorHost() {
    if (!pid_.isEmpty()) QProcess::execute(QStringLiteral("kill"), {QStringLiteral("--"), QLatin1Char('-') + pid_});
  }
  EmulatorHost(const EmulatorHost&) = delete;
  EmulatorHost& operator=(const EmulatorHost&) = delete;

  const QString& host() const { return host_; }
  const QString& error() const { return error_; }

 private:
  QString host_;
  QString pid_;
  QString error_;
};

}  // namespace velmora::test
