#pragma once

#include <QObject>
#include <QString>

namespace velmora::platform {

// The running program's name, version and build number, fixed by the build.
class PackageInfo : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "package_info";
  explicit PackageInfo(QObject* parent = nullptr) : QObject(parent) {}

  virtual QString appName() const;
  virtual QString version() const;
  virtual QString buildNumber() const;
};

}  // namespace velmora::platform
