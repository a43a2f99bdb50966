#pragma once

#include "platform/identity/secret_store.h"

#include <QHash>

namespace velmora::test {

// A secret store in memory. Copies of one store share their contents, so a test can hand one to
// an identity service and another to its "restarted" successor.
class MemorySecretStore : public platform::SecretStore {
 public:
  MemorySecretStore() : data_(std::make_shared<QHash<QString, QByteArray>>()) {}
  MemorySecretStore(const MemorySecretStore&) = default;

  QCoro::Task<std::optional<QByteArray>> read(QString key) override {
    const auto it = data_->constFind(key);
    if (it == data_->constEnd()) co_return std::nullopt;
    co_return *it;
  }
  QCoro::Task<bool> write(QString key, QByteArray value) override {
    data_->insert(key, value);
    co_return true;
  }
  QCoro::Task<void> remove(QString key) override {
    data_->remove(key);
    co_return;
  }

  const QHash<QString, QByteArray>& contents() const { return *data_; }

 private:
  std::shared_ptr<QHash<QString, QByteArray>> data_;
};

}  // namespace velmora::test
