#include "app/core/security/address_rule.h"

namespace velmora {

namespace {

AddressRule& addressRuleOfRun() {
  static AddressRule rule;
  return rule;
}

}  // namespace

AddressRule::AddressRule(const QStringList& origins) {
  for (const QString& text : origins) {
    const QUrl origin(text, QUrl::StrictMode);
    if (!origin.isValid() || origin.scheme() != QLatin1String("http") || origin.host().isEmpty()) continue;
    const Origin o{origin.host(), origin.port(80)};
    if (!httpOrigins_.contains(o)) httpOrigins_.append(o);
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
  // QUrl lowers the scheme and the host, and an absent port is the scheme's own.
  return httpOrigins_.contains(Origin{url.host(), url.port(80)});
}

const AddressRule& AddressRule::current() { return addressRuleOfRun(); }

void AddressRule::setCurrent(const AddressRule& rule) { addressRuleOfRun() = rule; }

}  // namespace velmora
