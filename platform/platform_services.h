#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace velmora::platform {

// The registry of platform services the program hands to the app library. Services are
// registered once, in a fixed order, each under its own key, and live as long as the registry.
class PlatformServices : public QObject {
  Q_OBJECT
 public:
  explicit PlatformServices(QObject* parent = nullptr) : QObject(parent) {}

  // Takes ownership. A key registered twice keeps the first service.
  bool add(const QString& key, QObject* service);

  QObject* find(const QString& key) const;
  QStringList keys() const;

  // Looks a service up by the key its class declares (`static constexpr const char* key`).
  template <class T>
  T* get() const {
    return qobject_cast<T*>(find(QString::fromLatin1(T::key)));
  }

 private:
  std::vector<std::pair<QString, QObject*>> services_;
};

}  // namespace velmora::platform
