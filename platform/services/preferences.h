#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace velmora::platform {

// The key-value preference store. The app keeps four text values here: `device_id`,
// `theme_mode`, `language` and `last_seen_build`. Its file is the student's alone (0600, in a 0700
// folder).
class Preferences : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "preferences";
  // Without a path, the user's own store in the configuration folder.
  explicit Preferences(QObject* parent = nullptr);
  explicit Preferences(const QString& filePath, QObject* parent = nullptr);

  virtual std::optional<QString> getString(const QString& key) const;
  virtual bool setString(const QString& key, const QString& value);
  virtual bool remove(const QString& key);

 private:
  // The store's folder 0700 and its file 0600, before anything is written.
  void closeToOthers() const;

  QString filePath_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace velmora::platform
