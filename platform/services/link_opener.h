#pragma once

#include <QObject>
#include <QUrl>

namespace velmora::platform {

// Hands links to the desktop (the browser, the mail program).
class LinkOpener : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "url_launcher";
  explicit LinkOpener(QObject* parent = nullptr) : QObject(parent) {}

  // Opens https: and mailto: links; any other scheme (a local file above all) is refused.
  virtual bool open(const QUrl& url);

  static bool isAllowed(const QUrl& url);
};

}  // namespace velmora::platform
