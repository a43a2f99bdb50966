#pragma once

#include <memory>

class QJSEngine;

namespace velmora {

// Lets a C++ method called from a QML binding make that binding depend on a value, like reading
// a notifying property does. The QML singletons use it so that `AppStrings.courseCount(3)` or
// `AppText.sans(16)` is evaluated again when the language, palette or scale changes.
class QmlDependency {
 public:
  QmlDependency();
  ~QmlDependency();
  QmlDependency(const QmlDependency&) = delete;
  QmlDependency& operator=(const QmlDependency&) = delete;

  // Records the dependency on the binding that `engine` is evaluating, if any.
  void capture(QJSEngine* engine);
  // Re-evaluates every binding that captured this dependency.
  void notify();

 private:
  struct Notifier;
  std::unique_ptr<Notifier> notifier_;
};

}  // namespace velmora
