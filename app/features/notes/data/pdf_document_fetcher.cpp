#include "app/features/notes/data/pdf_document_fetcher.h"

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
    text.replace(url.toString(form), bare.toString(form));
    // Qt's messages sometimes name the address without its fragment.
    text.replace(url.adjusted(QUrl::RemoveFragment).toString(form), bare.toString(form));
  }
  return text;
}

PdfDocumentFetcher::PdfDocumentFetcher(QNetworkAccessManager* network)
    : network_(network ? network : new QNetworkAccessManager), owned_(network == nullptr) {
  network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

PdfDocumentFetcher::~PdfDocumentFetcher() {
  if (owned_) network_->deleteLater();
}

QCoro::Task<QByteArray> PdfDocumentFetcher::fetch(QUrl url) {
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
    throw PdfOpenError(QStringLiteral("not a web address: ") +
                       url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString());
  QNetworkRequest request(url);
  request.setTransferTimeout(30000);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(network_->get(request),
                                                                 [](QNetworkReply* r) { r->deleteLater(); });
  co_await qCoro(reply.get()).waitForFinished();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError) throw PdfOpenError(withoutUrlSecrets(reply->errorString(), url));
  if (status != 200)
    throw PdfOpenError(QStringLiteral("HTTP ") + QString::number(status) + QStringLiteral(" for ") +
                       url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString());
  co_return reply->readAll();
}

}  // namespace velmora
