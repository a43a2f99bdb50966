#include "app/core/security/address_rule.h"

#include <QHostAddress>

namespace velmora {

namespace {

AddressRule& addressRuleOfRun() {
  static AddressRule rule;
  return rule;
}

bool isLoopbackHost(const QString& host) {
  if (host == QLatin1String("localhost")) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

AddressRule::AddressRule(const QStringList& origins) {
  for (const QString& origin : origins) {
    const QString host = QUrl(origin).host();
    if (!host.isEmpty() && !httpHosts_.contains(host)) httpHosts_.append(host);
  }
}

QUrl AddressRule::check(const QString& address) const {
  const QUrl url(address, QUrl::StrictMode);
  return allows(url) ? url : QUrl();
}

bool AddressRule::allows(const QUrl& url) const {
  if (!url.isValid() || url.isRelative() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host();
  return isLoopbackHost(host) || httpHosts_.contains(host);
}

const AddressRule& AddressRule::current() { return addressRuleOfRun(); }

void AddressRule::setCurrent(const AddressRule& rule) { addressRuleOfRun() = rule; }

}  // namespace velmora
