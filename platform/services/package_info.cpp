#include "platform/services/package_info.h"

namespace velmora::platform {

QString PackageInfo::appName() const { return QStringLiteral("Velmora"); }
QString PackageInfo::version() const { return QStringLiteral(VELMORA_VERSION); }
QString PackageInfo::buildNumber() const { return QStringLiteral(VELMORA_BUILD_NUMBER); }

}  // namespace velmora::platform
