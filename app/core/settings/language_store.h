#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace velmora::platform {
class Preferences;
}

namespace velmora {

// The student's language choice, kept in the preference `language`.
class LanguageStore {
 public:
  static constexpr const char* kKey = "language";
  explicit LanguageStore(platform::Preferences* preferences);

  // The stored code unchanged; "en" when nothing is stored or the store fails.
  QCoro::Task<QString> get() const;
  // Stores the code; failures are ignored.
  QCoro::Task<void> set(const QString& code);

 private:
  platform::Preferences* preferences_;
};

}  // namespace velmora
