#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

namespace velmora {

class PageContext;

// The two legal documents, by the file name they have on the website and among the assets.
enum class LegalDocument { terms, privacy };

QString legalFileName(LegalDocument document);

// The page of "/profile/terms" and "/profile/privacy": the document's page on the website in a web
// view without scripts; when that cannot be loaded, the copy shipped with the app, once. Where no
// web view can start, the shipped copy shows at once as plain rich text.
class LegalPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(QUrl url READ url CONSTANT)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  // Whether the document shows in a web view; when not, the view shows `shippedCopy` itself.
  Q_PROPERTY(bool webView READ webView NOTIFY webViewChanged)
  Q_PROPERTY(QString shippedCopy READ shippedCopy CONSTANT)

 public:
  LegalPage(PageContext& pages, LegalDocument document, QString websiteOrigin, bool webViewsAvailable = true,
            QObject* parent = nullptr);

  LegalDocument document() const { return document_; }
  QString title() const;
  // The document's page on the website.
  QUrl url() const { return url_; }
  bool loading() const { return loading_; }
  bool webView() const { return webView_; }
  // The copy among the app's assets.
  QString assetCopy() const;
  // The copy as the view's rich text shows it: without its style sheet, whose page colours would
  // override the theme's.
  QString shippedCopy() const;

  // Only the website itself and the shipped copy load in the view; other links go nowhere.
  Q_INVOKABLE bool allowNavigation(const QUrl& target) const;
  // The web view finished a load, well or not.
  Q_INVOKABLE void onLoadFinished(bool ok);
  // The web view could not be made (its module is missing): the shipped copy shows instead.
  Q_INVOKABLE void onWebViewFailed();
  Q_INVOKABLE void onBack();

 signals:
  void titleChanged();
  void loadingChanged();
  void webViewChanged();
  // The view loads `html` as a page without a base address.
  void showHtml(const QString& html);

 private:
  void stopLoading();

  PageContext& pages_;
  LegalDocument document_;
  QUrl origin_;
  QUrl url_;
  bool loading_ = true;
  bool webView_ = true;
  bool fellBack_ = false;
};

}  // namespace velmora
