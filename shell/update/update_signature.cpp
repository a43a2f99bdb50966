#include "shell/update/update_signature.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace velmora::shell::update {

namespace {
std::optional<QByteArray> decodeExact(const QString& base64, qsizetype size) {
  auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.size() != size) return std::nullopt;
  return decoded.decoded;
}
}  // namespace

std::optional<QByteArray> parsePublicKey(const QString& base64) { return decodeExact(base64, 32); }

std::optional<QByteArray> parseSignature(const QString& base64) { return decodeExact(base64, 64); }

bool verifyEd25519(const QByteArray& publicKey, const unsigned char* data, size_t size, const QByteArray& signature) {
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.data()),
                                  static_cast<size_t>(publicKey.size())),
      &EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  static const unsigned char empty = 0;
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                          static_cast<size_t>(signature.size()), data ? data : &empty, size) == 1;
}

bool verifyEd25519(const QByteArray& publicKey, const QByteArray& data, const QByteArray& signature) {
  return verifyEd25519(publicKey, reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<size_t>(data.size()), signature);
}

bool verifyFileEd25519(const QByteArray& publicKey, const QString& path, const QByteArray& signature) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  if (size == 0) return verifyEd25519(publicKey, nullptr, 0, signature);
  // Ed25519 is checked in one pass over the whole message: map the file rather than read it.
  uchar* data = file.map(0, size);
  if (!data) return false;
  const bool ok = verifyEd25519(publicKey, data, static_cast<size_t>(size), signature);
  file.unmap(data);
  return ok;
}

QString sha256OfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

}  // namespace velmora::shell::update
