#include "app/features/legal/presentation/legal_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"

#include <QFile>
#include <QRegularExpression>

namespace velmora {

QString legalFileName(LegalDocument document) {
  return document == LegalDocument::terms ? QStringLiteral("terms.html") : QStringLiteral("privacy.html");
}

LegalPage::LegalPage(PageContext& pages, LegalDocument document, QString websiteOrigin, bool webViewsAvailable,
                     QObject* parent)
    : QObject(parent), pages_(pages), document_(document), loading_(webViewsAvailable), webView_(webViewsAvailable) {
  while (websiteOrigin.endsWith(QLatin1Char('/'))) websiteOrigin.chop(1);
  origin_ = QUrl(websiteOrigin);
  url_ = QUrl(websiteOrigin + QLatin1Char('/') + legalFileName(document));
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &LegalPage::titleChanged);
}

QString LegalPage::title() const {
  if (document_ == LegalDocument::terms) return AppStrings::termsConditions();
  // Outside English the translated title carries the English one too.
  if (AppStrings::code() == QLatin1String("en")) return AppStrings::privacyPolicy();
  return AppStrings::privacyPolicy() + QStringLiteral(" (Privacy Policy)");
}

QString LegalPage::assetCopy() const {
  QFile file(QStringLiteral(":/assets/legal/") + legalFileName(document_));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString LegalPage::shippedCopy() const {
  static const QRegularExpression styleSheet(QStringLiteral("<style[^>]*>.*</style>"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption |
                                                 QRegularExpression::InvertedGreedinessOption);
  return assetCopy().remove(styleSheet);
}

bool LegalPage::allowNavigation(const QUrl& target) const {
  // The shipped copy is loaded as a page without a base address.
  if (target.scheme() == QLatin1String("data") || target == QUrl(QStringLiteral("about:blank"))) return true;
  return origin_.isValid() && !origin_.host().isEmpty() && target.scheme() == origin_.scheme() &&
         target.host().compare(origin_.host(), Qt::CaseInsensitive) == 0 &&
         target.port(origin_.scheme() == QLatin1String("https") ? 443 : 80) ==
             origin_.port(origin_.scheme() == QLatin1String("https") ? 443 : 80);
}

void LegalPage::onLoadFinished(bool ok) {
  // Only the website's own page failing brings the shipped copy, and only once: a failing copy
  // must not reload itself for ever, nor leave the spinner turning.
  if (ok || !loading_ || fellBack_) {
    stopLoading();
    return;
  }
  fellBack_ = true;
  emit showHtml(assetCopy());
}

void LegalPage::onWebViewFailed() {
  if (!webView_) return;
  webView_ = false;
  emit webViewChanged();
  stopLoading();
}

void LegalPage::stopLoading() {
  if (!loading_) return;
  loading_ = false;
  emit loadingChanged();
}

void LegalPage::onBack() { pages_.pop(); }

}  // namespace velmora
