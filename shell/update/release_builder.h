#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora::shell::update {

// Making and signing releases: what the `velmora-release` tool does. The private key lives with
// whoever publishes, never in the repository or the program's configuration.

struct SigningKeyPair {
  QByteArray privatePem;  // PKCS #8 PEM, as `openssl genpkey -algorithm ed25519` writes it
  QString publicKey;      // base64 of the raw 32 bytes: the `update/public_key` setting
};

std::optional<SigningKeyPair> generateSigningKey();
// The public half of a private key in PEM; none when it is not an Ed25519 key.
std::optional<QString> publicKeyOf(const QByteArray& privatePem);
// The raw 64-byte Ed25519 signature of `data`; none when the key cannot be used.
std::optional<QByteArray> signBytes(const QByteArray& privatePem, const QByteArray& data);
std::optional<QByteArray> signFile(const QByteArray& privatePem, const QString& path);

// Packs the folder `sourceDir` (one installed version: bin/velmora and what it needs) into a
// gzip-compressed tar archive with relative paths, in a stable order. Symbolic links are kept as
// links; set-id bits and write rights for others are dropped.
bool packArchive(const QString& sourceDir, const QString& archivePath, QString* error);

struct ReleaseRequest {
  QByteArray privatePem;
  QString appDir;
  QString version;
  qint64 build = 0;
  QString os = QStringLiteral("linux");
  QString arch;
  // Where the archive will be served from: its address is this, a slash, and its file name.
  QString baseUrl;
  QString outDir;
};

// Packs `appDir`, signs the archive (writing <archive>.sig beside it), adds it to
// <outDir>/feed.json (replacing an item of the same build and system, keeping the others) and
// signs the feed (<outDir>/feed.json.sig). Returns the archive's path.
std::optional<QString> publishRelease(const ReleaseRequest& request, QString* error);

}  // namespace velmora::shell::update
