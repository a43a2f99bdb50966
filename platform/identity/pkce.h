#pragma once

#include <QString>

namespace velmora::platform::pkce {

// `bytes` bytes from the system's secure random source, base64url-encoded without padding.
QString randomUrlSafe(int bytes);

// A code verifier of 43 characters (32 random bytes).
QString newVerifier();

// The S256 challenge of a verifier: base64url(SHA-256(verifier)) without padding.
QString challengeFor(const QString& verifier);

// Compares two texts in time that does not depend on where they differ.
bool sameText(const QString& a, const QString& b);

}  // namespace velmora::platform::pkce
