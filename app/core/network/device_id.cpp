#include "app/core/network/device_id.h"

#include "platform/services/preferences.h"

#include <QRandomGenerator>

#include <array>

namespace velmora {

QCoro::Task<QString> DeviceId::get() {
  if (!id_) {
    const QString key = QString::fromLatin1(preferenceKey);
    std::optional<QString> stored = preferences_ ? preferences_->getString(key) : std::nullopt;
    if (stored && isWellFormed(*stored)) {
      id_ = *stored;
    } else {
      id_ = generate();
      // A failed write still leaves this run with one id; the next run makes a new one.
      if (preferences_) preferences_->setString(key, *id_);
    }
  }
  // A copy: QCoro 0.8 moves from a non-const lvalue handed to co_return.
  co_return QString(*id_);
}

QString DeviceId::generate() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  const QByteArray bytes(reinterpret_cast<const char*>(words.data()), 16);
  return QString::fromLatin1(bytes.toHex());
}

bool DeviceId::isWellFormed(const QString& id) {
  if (id.size() != 32) return false;
  for (QChar c : id)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
  return true;
}

}  // namespace velmora
