#include "tests/fakes/e2e_backend.h"

#include "tests/fakes/test_support.h"

#include <QDir>
#include <QJsonObject>
#include <QSettings>

namespace velmora::test {

bool E2eBackend::start(const QStringList& devserverArgs) {
  emulatorHost_ = qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
  if (emulatorHost_.isEmpty()) {
    error_ = QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST is not set (scripts/test starts the emulator)");
    return false;
  }
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return false;
  }
  if (!devserver_.start(devserverArgs, emulatorHost_)) {
    error_ = devserver_.error();
    return false;
  }
  QSettings config(configPath(), QSettings::IniFormat);
  config.setValue(QStringLiteral("api/origin"), devserver_.apiOrigin());
  config.setValue(QStringLiteral("website/origin"), devserver_.webOrigin());
  config.setValue(QStringLiteral("firebase/auth_emulator_host"), emulatorHost_);
  // Google sign-in goes to the devserver's Google stand-in, with the client id of the local run.
  const QSettings local(sourceDir() + QStringLiteral("/devserver/local.conf"), QSettings::IniFormat);
  config.setValue(QStringLiteral("google/client_id"), local.value(QStringLiteral("google/client_id")));
  config.setValue(QStringLiteral("google/auth_endpoint"),
                  devserver_.apiOrigin() + QStringLiteral("/dev/google/authorize"));
  config.setValue(QStringLiteral("google/token_endpoint"),
                  devserver_.apiOrigin() + QStringLiteral("/dev/google/token"));
  config.sync();
  for (const char* sub : {"config", "data", "cache"}) QDir().mkpath(homePath() + QLatin1Char('/') + QLatin1String(sub));
  return config.status() == QSettings::NoError;
}

QStringList E2eBackend::environment() const {
  return {QStringLiteral("VELMORA_CONFIG=") + configPath(),
          QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST=") + emulatorHost_,
          QStringLiteral("XDG_CONFIG_HOME=") + homePath() + QStringLiteral("/config"),
          QStringLiteral("XDG_DATA_HOME=") + homePath() + QStringLiteral("/data"),
          QStringLiteral("XDG_CACHE_HOME=") + homePath() + QStringLiteral("/cache")};
}

void E2eBackend::applyToThisProcess() const {
  for (const QString& entry : environment()) {
    const qsizetype eq = entry.indexOf(QLatin1Char('='));
    qputenv(entry.left(eq).toLocal8Bit().constData(), entry.mid(eq + 1).toLocal8Bit());
  }
}

QString E2eBackend::createAccount(const QString& email, const QString& password, QByteArray* idToken) {
  const QString url =
      QStringLiteral("http://%1/identitytoolkit.googleapis.com/v1/accounts:signUp?key=demo-api-key").arg(emulatorHost_);
  const QJsonObject body{{"email", email}, {"password", password}, {"returnSecureToken", true}};
  const auto answer = httpCall("POST", url, QJsonDocument(body).toJson(QJsonDocument::Compact));
  const QJsonObject o = answer.json().object();
  if (answer.status != 200) {
    error_ = QString::fromUtf8(answer.body);
    return {};
  }
  if (idToken) *idToken = o.value(QStringLiteral("idToken")).toString().toLatin1();
  return o.value(QStringLiteral("localId")).toString();
}

bool E2eBackend::seedStudent(const QString& email, const QString& name, const QString& rollNo) {
  return addStudent(QJsonObject{{"email", email}, {"name", name}, {"roll_no", rollNo}});
}

bool E2eBackend::addStudent(const QJsonObject& student) {
  return httpCall("POST", devserver_.apiOrigin() + QStringLiteral("/_dev/students"),
                  QJsonDocument(student).toJson(QJsonDocument::Compact))
             .status == 201;
}

QString E2eBackend::diagnostics() {
  const auto requests = httpCall("GET", devserver_.apiOrigin() + QStringLiteral("/_dev/requests"));
  return QStringLiteral("devserver requests: %1\ndevserver log:\n%2\n")
      .arg(QString::fromUtf8(requests.body), devserver_.log());
}

}  // namespace velmora::test
