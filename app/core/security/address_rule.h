#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace velmora {

// The one rule for an address that came from the server or the website (a picture, a document, a
// video, a link): it is shown or fetched only when it is https, or plain http to one of the
// configured origins itself (the API and the website: same scheme, host and port, so the local
// stand-in backend works and nothing else on this machine or those hosts is reached). Anything
// else is refused: `file:`, `qrc:`, `data:`, other schemes, relative and bare paths. A server
// string never names a local file or one of the app's own pictures; those are reached only by
// the app's own names.
class AddressRule {
 public:
  // Https only.
  AddressRule() = default;
  // Also plain http to those of these origins ("scheme://host:port") that are http; empty and
  // malformed entries are skipped.
  explicit AddressRule(const QStringList& origins);

  // The address as a URL when the rule lets it through, else an empty URL.
  QUrl check(const QString& address) const;
  bool allows(const QUrl& url) const;

  // The rule of this run (the configured origins); until one is set, https only.
  static const AddressRule& current();
  static void setCurrent(const AddressRule& rule);

 private:
  struct Origin {
    QString host;
    int port = 80;
    bool operator==(const Origin&) const = default;
  };
  QList<Origin> httpOrigins_;
};

}  // namespace velmora
