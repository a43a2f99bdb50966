#include "platform/services/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora::platform {

namespace {

constexpr QFileDevice::Permissions kPreferencesFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kPreferencesFolderMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

}  // namespace

Preferences::Preferences(QObject* parent)
    : Preferences(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/velmora/preferences.ini"),
                  parent) {}

Preferences::Preferences(const QString& filePath, QObject* parent)
    : QObject(parent), filePath_(filePath), settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

void Preferences::closeToOthers() const {
  const QString folder = QFileInfo(filePath_).absolutePath();
  if (QDir().mkpath(folder)) QFile::setPermissions(folder, kPreferencesFolderMode);
  // Made empty and private first: the settings' own rewrite keeps the mode of the file it replaces.
  QFile file(filePath_);
  if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kPreferencesFileMode)) file.close();
  QFile::setPermissions(filePath_, kPreferencesFileMode);
}

std::optional<QString> Preferences::getString(const QString& key) const {
  const QVariant v = settings_->value(key);
  if (!v.isValid()) return std::nullopt;
  return v.toString();
}

bool Preferences::setString(const QString& key, const QString& value) {
  closeToOthers();
  settings_->setValue(key, value);
  settings_->sync();
  QFile::setPermissions(filePath_, kPreferencesFileMode);
  return settings_->status() == QSettings::NoError;
}

bool Preferences::remove(const QString& key) {
  closeToOthers();
  settings_->remove(key);
  settings_->sync();
  QFile::setPermissions(filePath_, kPreferencesFileMode);
  return settings_->status() == QSettings::NoError;
}

}  // namespace velmora::platform
