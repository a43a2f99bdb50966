#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace velmora {

// The one rule for an address that came from the server or the website (a picture, a document, a
// video, a link): it is shown or fetched only when it is https, or http to a loopback host or to
// the host of a configured origin (the API and the website, so the local stand-in backend works).
// Anything else is refused: `file:`, `qrc:`, `data:`, other schemes, relative and bare paths. A
// server string never names a local file or one of the app's own pictures; those are reached only
// by the app's own names.
class AddressRule {
 public:
  // Https and loopback http only.
  AddressRule() = default;
  // Also plain http to the hosts of these origins ("scheme://host:port"); empty entries are skipped.
  explicit AddressRule(const QStringList& origins);

  // The address as a URL when the rule lets it through, else an empty URL.
  QUrl check(const QString& address) const;
  bool allows(const QUrl& url) const;

  // The rule of this run (the configured origins); until one is set, https and loopback only.
  static const AddressRule& current();
  static void setCurrent(const AddressRule& rule);

 private:
  QStringList httpHosts_;
};

}  // namespace velmora
