#pragma once

#include "app/core/error/exceptions.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace velmora {

// A document that could not be fetched or opened; the text names the cause and the address
// without its query or fragment, so a signed address never reaches a log.
class PdfOpenError : public ThrownError {
 public:
  explicit PdfOpenError(QString text) : text_(std::move(text)) {}
  QString text() const override { return text_; }
  FailureKind kind() const override { return FailureKind::network; }

 private:
  QString text_;
};

// `text` with every spelling of `url` replaced by the address without its query and fragment.
QString withoutUrlSecrets(QString text, const QUrl& url);

// Downloads notes documents into memory. Its network manager is its own: the requests carry no
// header of the app's (the identity token goes only to the API origin), and a redirect may not
// leave HTTPS for HTTP.
class PdfDocumentFetcher {
 public:
  static constexpr qint64 kDefaultMaxBytes = 268435456;

  // `network` is borrowed; none: one of its own. A document longer than `maxBytes` is not read
  // past that size.
  explicit PdfDocumentFetcher(QNetworkAccessManager* network = nullptr, qint64 maxBytes = kDefaultMaxBytes);
  ~PdfDocumentFetcher();
  PdfDocumentFetcher(const PdfDocumentFetcher&) = delete;
  PdfDocumentFetcher& operator=(const PdfDocumentFetcher&) = delete;

  // The document's bytes. Only addresses the app's address rule lets through are fetched; anything
  // else, a transport failure, an answer other than 200 or one longer than the limit throws
  // `PdfOpenError`. A transfer that sends nothing for 30 seconds fails.
  QCoro::Task<QByteArray> fetch(QUrl url);

 private:
  QNetworkAccessManager* network_;
  bool owned_;
  qint64 maxBytes_;
};

}  // namespace velmora
