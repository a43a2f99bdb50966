#pragma once

#include "tests/fakes/devserver_process.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

namespace velmora::test {

// What the app talks to in an end-to-end run: the identity emulator named by
// FIREBASE_AUTH_EMULATOR_HOST (scripts/test starts one per run) and a devserver of its own on free
// ports, with a configuration file that points the app at both (for VELMORA_CONFIG), Google
// sign-in included (the devserver's stand-in, with the client id of devserver/local.conf).
class E2eBackend {
 public:
  // False, with the reason in `error()`, when the emulator is not named or the devserver fails.
  // `devserverArgs` are added to the devserver's command line (e.g. an update feed to serve).
  bool start(const QStringList& devserverArgs = {});

  QString error() const { return error_; }
  QString emulatorHost() const { return emulatorHost_; }
  DevServerProcess& devserver() { return devserver_; }
  QString configPath() const { return dir_.filePath(QStringLiteral("velmora.conf")); }
  // A folder for the app's user files (configuration, data, cache), apart from the real user's.
  QString homePath() const { return dir_.filePath(QStringLiteral("home")); }

  // Points this process's configuration and user folders at the backend, for an app run in
  // process. A child program gets the same through `environment()`.
  void applyToThisProcess() const;
  QStringList environment() const;

  // Creates an account with e-mail and password in the emulator. Its user id, or "" on failure;
  // `idToken` receives a fresh ID token.
  QString createAccount(const QString& email, const QString& password, QByteArray* idToken = nullptr);

  // Seeds a registered student with that e-mail into the devserver (so that its session call
  // signs in rather than asking for sign-up).
  bool seedStudent(const QString& email, const QString& name, const QString& rollNo);

  // Adds a student record as given (the devserver's /_dev/students: e-mail, name, roll number,
  // courses, profile, documents).
  bool addStudent(const QJsonObject& student);

  // What the devserver saw and said (its recorded requests and its log), for a failed test's output.
  QString diagnostics();

 private:
  QTemporaryDir dir_;
  QString emulatorHost_;
  DevServerProcess devserver_;
  QString error_;
};

}  // namespace velmora::test
