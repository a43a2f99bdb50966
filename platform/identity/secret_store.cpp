#include "platform/identity/secret_store.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>

#include <chrono>

namespace velmora::platform {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A secret service that does not answer in this time counts as absent.
constexpr std::chrono::seconds kKeychainTimeout{15};

// Keys are our own constants; anything outside a safe file-name alphabet becomes "_".
QString fileNameFor(const QString& key) {
  QString name;
  for (const QChar c : key)
    name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ? c : QLatin1Char('_');
  return name;
}

struct JobDeleter {
  void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

// Runs a keychain job and waits for it; gives the job's error (OtherError on time-out).
QCoro::Task<QKeychain::Error> run(QKeychain::Job* job) {
  job->setAutoDelete(false);
  job->start();
  const auto finished = co_await qCoro(job, &QKeychain::Job::finished, kKeychainTimeout);
  co_return finished.has_value() ? job->error() : QKeychain::OtherError;
}

// Errors after which the keychain is taken as absent rather than as refusing.
bool unavailable(QKeychain::Error error) {
  return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented || error == QKeychain::OtherError;
}

}  // namespace

FileSecretStore::FileSecretStore(QString directory) : directory_(std::move(directory)) {}

QString FileSecretStore::defaultDirectory() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QString::fromUtf8("/velmora/secrets");
}

QString FileSecretStore::pathFor(const QString& key) const { return directory_ + QLatin1Char('/') + fileNameFor(key); }

QCoro::Task<std::optional<QByteArray>> FileSecretStore::read(QString key) {
  QFile file(pathFor(key));
  if (!file.open(QIODevice::ReadOnly)) co_return std::nullopt;
  co_return file.readAll();
}

QCoro::Task<bool> FileSecretStore::write(QString key, QByteArray value) {
  if (!QDir().mkpath(directory_)) co_return false;
  // The folder is closed to others before any secret lands in it.
  if (!QFile::setPermissions(directory_, kOwnerFolder)) co_return false;
  QSaveFile file(pathFor(key));
  if (!file.open(QIODevice::WriteOnly)) co_return false;
  if (!file.setPermissions(kOwnerOnly)) co_return false;
  file.write(value);
  const bool ok = file.commit();
  if (ok) QFile::setPermissions(pathFor(key), kOwnerOnly);
  co_return ok;
}

QCoro::Task<void> FileSecretStore::remove(QString key) {
  QFile::remove(pathFor(key));
  co_return;
}

KeychainSecretStore::KeychainSecretStore(QString service, std::unique_ptr<SecretStore> fallback)
    : service_(std::move(service)), fallback_(std::move(fallback)) {}

std::unique_ptr<SecretStore> KeychainSecretStore::createDefault() {
  return std::make_unique<KeychainSecretStore>(QString::fromUtf8("velmora"),
                                               std::make_unique<FileSecretStore>(FileSecretStore::defaultDirectory()));
}

QCoro::Task<std::optional<QByteArray>> KeychainSecretStore::read(QString key) {
  std::unique_ptr<QKeychain::ReadPasswordJob, JobDeleter> job(new QKeychain::ReadPasswordJob(service_));
  job->setKey(key);
  const QKeychain::Error error = co_await run(job.get());
  if (error == QKeychain::NoError) co_return job->binaryData();
  // A value written while the keychain was away sits in the fallback.
  if (fallback_ && (error == QKeychain::EntryNotFound || unavailable(error))) co_return co_await fallback_->read(key);
  co_return std::nullopt;
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QByteArray value) {
  std::unique_ptr<QKeychain::WritePasswordJob, JobDeleter> job(new QKeychain::WritePasswordJob(service_));
  job->setKey(key);
  job->setBinaryData(value);
  const QKeychain::Error error = co_await run(job.get());
  if (error == QKeychain::NoError) {
    // The keychain holds it now: no copy may stay behind in a file.
    if (fallback_) co_await fallback_->remove(key);
    co_return true;
  }
  if (fallback_ && unavailable(error)) co_return co_await fallback_->write(key, value);
  co_return false;
}

QCoro::Task<void> KeychainSecretStore::remove(QString key) {
  std::unique_ptr<QKeychain::DeletePasswordJob, JobDeleter> job(new QKeychain::DeletePasswordJob(service_));
  job->setKey(key);
  co_await run(job.get());
  if (fallback_) co_await fallback_->remove(key);
}

}  // namespace velmora::platform
