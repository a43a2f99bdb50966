#include "platform/services/preferences.h"

#include <QStandardPaths>

namespace velmora::platform {

Preferences::Preferences(QObject* parent)
    : Preferences(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/velmora/preferences.ini"),
                  parent) {}

Preferences::Preferences(const QString& filePath, QObject* parent)
    : QObject(parent), settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

std::optional<QString> Preferences::getString(const QString& key) const {
  const QVariant v = settings_->value(key);
  if (!v.isValid()) return std::nullopt;
  return v.toString();
}

bool Preferences::setString(const QString& key, const QString& value) {
  settings_->setValue(key, value);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

bool Preferences::remove(const QString& key) {
  settings_->remove(key);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace velmora::platform
