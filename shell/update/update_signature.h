#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora::shell::update {

// An Ed25519 public key, written as the base64 of its 32 raw bytes (the form configuration holds).
std::optional<QByteArray> parsePublicKey(const QString& base64);

// An Ed25519 signature, written as the base64 of its 64 raw bytes.
std::optional<QByteArray> parseSignature(const QString& base64);

// Whether `signature` is `publicKey`'s signature of the `size` bytes at `data`.
bool verifyEd25519(const QByteArray& publicKey, const unsigned char* data, size_t size, const QByteArray& signature);
bool verifyEd25519(const QByteArray& publicKey, const QByteArray& data, const QByteArray& signature);

// Checks a file's signature without copying it into memory (the file is mapped).
bool verifyFileEd25519(const QByteArray& publicKey, const QString& path, const QByteArray& signature);

// The lower-case hex SHA-256 of a file, or an empty text when it cannot be read.
QString sha256OfFile(const QString& path);

}  // namespace velmora::shell::update
