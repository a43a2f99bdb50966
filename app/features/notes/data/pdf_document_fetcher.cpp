/*
 * Downloads a document into memory and reports refused addresses, excess size, transport errors
 * and unexpected statuses as PdfOpenError. fetch checks the address before sending anything,
 * watches the size while bytes arrive, and judges the outcome once the transfer has finished. The
 * reply is held by the coroutine until it returns or throws.
 */
#include "app/features/notes/data/pdf_document_fetcher.h"

#include "app/core/security/address_rule.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace velmora {

QString withoutUrlSecrets(QString text, const QUrl& url) {
  if (!url.hasQuery() && !url.hasFragment()) return text;
  const QUrl bare = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
  for (const QUrl::ComponentFormattingOptions form : {QUrl::FullyEncoded, QUrl::PrettyDecoded}) {
    // The full address goes first: replacing the form without fragment earlier would break the
    // full match and leave the fragment in the text.
    text.replace(url.toString(form), bare.toString(form));
    // Qt's messages sometimes name the address without its fragment.
    text.replace(url.adjusted(QUrl::RemoveFragment).toString(form), bare.toString(form));
  }
  return text;
}

PdfDocumentFetcher::PdfDocumentFetcher(QNetworkAccessManager* network, qint64 maxBytes)
    : network_(network ? network : new QNetworkAccessManager), owned_(network == nullptr), maxBytes_(maxBytes) {
  network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

PdfDocumentFetcher::~PdfDocumentFetcher() {
  // Deletion waits for the event loop, so the manager is not destroyed in the middle of its own
  // signal. A borrowed manager stays with its owner.
  if (owned_) network_->deleteLater();
}

QCoro::Task<QByteArray> PdfDocumentFetcher::fetch(QUrl url) {
  if (!AddressRule::current().allows(url))
    throw PdfOpenError(QStringLiteral("not an address the app may fetch: ") +
                       url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString());
  QNetworkRequest request(url);
  request.setTransferTimeout(30000);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // The coroutine may resume from inside the reply's finished signal, where deleting it directly
  // is not allowed; the deleter defers that on each exit, throws included.
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(network_->get(request),
                                                                 [](QNetworkReply* r) { r->deleteLater(); });
  // Past the limit (announced or received) the transfer stops, so memory stays bounded whatever
  // the server sends.
  const qint64 limit = maxBytes_;
  auto tooLong = std::make_shared<bool>(false);
  QNetworkReply* watched = reply.get();
  QObject::connect(watched, &QNetworkReply::downloadProgress, watched,
                   [watched, limit, tooLong](qint64 got, qint64 total) {
                     // total is -1 while the length is unknown and passes the test, so got alone
                     // decides then. The flag is set before abort, whose signals may run at once.
                     if (*tooLong || (got <= limit && total <= limit)) return;
                     *tooLong = true;
                     watched->abort();
                   });
  co_await qCoro(reply.get()).waitForFinished();
  // Tested before error(), since the abort leaves an error of its own that would hide the real
  // cause.
  if (*tooLong)
    throw PdfOpenError(QStringLiteral("larger than ") + QString::number(limit) + QStringLiteral(" bytes: ") +
                       url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString());
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError) throw PdfOpenError(withoutUrlSecrets(reply->errorString(), url));
  if (status != 200)
    throw PdfOpenError(QStringLiteral("HTTP ") + QString::number(status) + QStringLiteral(" for ") +
                       url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString());
  co_return reply->readAll();
}

}  // namespace velmora
