#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace velmora::platform {

// Where the identity layer keeps the one secret that must survive a restart: the session's refresh
// token. Values are opaque bytes under short fixed keys.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // The stored value, or nothing when there is none or it cannot be read.
  virtual QCoro::Task<std::optional<QByteArray>> read(QString key) = 0;
  // False when the value could not be stored anywhere.
  virtual QCoro::Task<bool> write(QString key, QByteArray value) = 0;
  virtual QCoro::Task<void> remove(QString key) = 0;
};

// Files in a folder only the user may enter (0700), each readable only by the user (0600). Used
// where no secret service runs.
class FileSecretStore : public SecretStore {
 public:
  explicit FileSecretStore(QString directory);
  // The user's data folder for Velmora, under "secrets".
  static QString defaultDirectory();

  QCoro::Task<std::optional<QByteArray>> read(QString key) override;
  QCoro::Task<bool> write(QString key, QByteArray value) override;
  QCoro::Task<void> remove(QString key) override;

  QString pathFor(const QString& key) const;

 private:
  QString directory_;
};

// The desktop's secret service through QtKeychain. When none answers (no session bus, or no
// keyring running, as on CI machines), it falls back to `fallback`.
class KeychainSecretStore : public SecretStore {
 public:
  KeychainSecretStore(QString service, std::unique_ptr<SecretStore> fallback);

  QCoro::Task<std::optional<QByteArray>> read(QString key) override;
  QCoro::Task<bool> write(QString key, QByteArray value) override;
  QCoro::Task<void> remove(QString key) override;

  // A keychain store for Velmora with the file fallback in the user's data folder.
  static std::unique_ptr<SecretStore> createDefault();

 private:
  QString service_;
  std::unique_ptr<SecretStore> fallback_;
};

}  // namespace velmora::platform
