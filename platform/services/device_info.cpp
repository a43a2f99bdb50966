/*
 * Describes the machine and its operating system for display. The model comes from the firmware's
 * DMI files, with filler texts discarded, and the system's name and version come from QSysInfo,
 * with the kernel's values as a fallback.
 */
#include "platform/services/device_info.h"

#include <QFile>
#include <QSysInfo>

namespace velmora::platform {

namespace {

QString readTrimmed(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Reads at most 256 bytes and strips the newline that ends such files.
  return QString::fromUtf8(f.read(256)).trimmed();
}

bool isPlaceholder(const QString& s) {
  static const QStringList placeholders = {
      QStringLiteral("To Be Filled By O.E.M."),
      QStringLiteral("To be filled by O.E.M."),
      QStringLiteral("System Product Name"),
      QStringLiteral("System manufacturer"),
      QStringLiteral("Default string"),
      QStringLiteral("Not Specified"),
      QStringLiteral("None"),
      QStringLiteral("O.E.M."),
  };
  return s.isEmpty() || placeholders.contains(s, Qt::CaseInsensitive);
}

}  // namespace

QString DeviceInfo::modelFromDmi(const QString& dmiDir) {
  QString vendor = readTrimmed(dmiDir + QStringLiteral("/sys_vendor"));
  QString product = readTrimmed(dmiDir + QStringLiteral("/product_name"));
  if (isPlaceholder(vendor)) vendor.clear();
  if (isPlaceholder(product)) product.clear();
  if (product.isEmpty()) return vendor;
  // Avoids naming the vendor twice: "Acme" with "Acme Book" stays "Acme Book", while "Acme" with
  // "Book" becomes "Acme Book".
  if (vendor.isEmpty() || product.startsWith(vendor, Qt::CaseInsensitive)) return product;
  return vendor + QLatin1Char(' ') + product;
}

QString DeviceInfo::model() const { return modelFromDmi(QStringLiteral("/sys/class/dmi/id")); }

QString DeviceInfo::systemName() const {
  const QString name = QSysInfo::productType();
  if (name.isEmpty() || name == QLatin1String("unknown")) return QSysInfo::kernelType();
  // productType is the os-release id ("debian"); the pretty name carries the real spelling.
  const QString pretty = QSysInfo::prettyProductName();
  const QString version = QSysInfo::productVersion();
  if (!version.isEmpty() && version != QLatin1String("unknown")) {
    const qsizetype at = pretty.indexOf(version);
    // Cuts the name before the version: "Acme Linux 7 (x)" with version "7" gives "Acme Linux". A
    // version at position 0 is skipped, as the cut would leave nothing.
    if (at > 0) return pretty.left(at).trimmed();
  }
  return pretty.isEmpty() ? name : pretty;
}

QString DeviceInfo::systemVersion() const {
  const QString v = QSysInfo::productVersion();
  // A system with a name but no product version reports the kernel's version here.
  if (v.isEmpty() || v == QLatin1String("unknown")) return QSysInfo::kernelVersion();
  return v;
}

}  // namespace velmora::platform
