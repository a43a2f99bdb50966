#pragma once

#include <QObject>
#include <QString>

namespace velmora::platform {

// What the app may say about the machine it runs on.
class DeviceInfo : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "device_info";
  explicit DeviceInfo(QObject* parent = nullptr) : QObject(parent) {}

  // The machine's model, from the firmware's DMI table where readable ("" otherwise).
  virtual QString model() const;
  // The operating system's name and version, e.g. "Debian GNU/Linux" and "12".
  virtual QString systemName() const;
  virtual QString systemVersion() const;

  // Reads a model name from DMI files below `dmiDir` (vendor and product, trimmed, with the
  // placeholder texts firmware vendors leave in them removed).
  static QString modelFromDmi(const QString& dmiDir);
};

}  // namespace velmora::platform
