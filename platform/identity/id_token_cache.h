#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

namespace velmora::platform {

// The time source of the identity layer; tests replace it to move through an hour at once.
using IdentityClock = std::function<QDateTime()>;

// The current ID token, in memory only, and when it is due for renewal. A token is renewed a
// little before it expires, so that a request sent with it does not arrive with a stale one.
class IdTokenCache {
 public:
  static constexpr std::chrono::seconds renewalMargin{300};

  void store(const QString& token, const QDateTime& expiresAt) {
    token_ = token;
    expiresAt_ = expiresAt;
  }
  void clear() {
    token_.clear();
    expiresAt_ = {};
  }
  bool isEmpty() const { return token_.isEmpty(); }
  const QString& token() const { return token_; }
  const QDateTime& expiresAt() const { return expiresAt_; }

  // True when there is no token or it expires within the renewal margin of `now`.
  bool isDue(const QDateTime& now) const {
    if (token_.isEmpty() || !expiresAt_.isValid()) return true;
    return now.addSecs(renewalMargin.count()) >= expiresAt_;
  }

 private:
  QString token_;
  QDateTime expiresAt_;
};

}  // namespace velmora::platform
