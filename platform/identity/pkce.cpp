/*
 * Makes the random and hashed texts for an OAuth code exchange with PKCE, and compares such texts.
 * The verifier stays with its creator until the code is exchanged, while its challenge goes out
 * with the authorisation request.
 */
#include "platform/identity/pkce.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <vector>

namespace velmora::platform::pkce {

namespace {
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

QString randomUrlSafe(int bytes) {
  // Rounds up to whole 32-bit words: 5 bytes need 2 words, of which the first 5 bytes are used.
  std::vector<quint32> words(static_cast<size_t>((bytes + 3) / 4));
  QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
  const QByteArray raw(reinterpret_cast<const char*>(words.data()), bytes);
  return QString::fromLatin1(raw.toBase64(kBase64Url));
}

QString newVerifier() { return randomUrlSafe(32); }

QString challengeFor(const QString& verifier) {
  const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
  return QString::fromLatin1(digest.toBase64(kBase64Url));
}

bool sameText(const QString& a, const QString& b) {
  const QByteArray x = a.toUtf8();
  const QByteArray y = b.toUtf8();
  if (x.size() != y.size()) return false;
  unsigned char diff = 0;
  // Differences are collected without an early exit; only unequal lengths return sooner.
  for (qsizetype i = 0; i < x.size(); ++i) diff |= static_cast<unsigned char>(x[i] ^ y[i]);
  return diff == 0;
}

}  // namespace velmora::platform::pkce
