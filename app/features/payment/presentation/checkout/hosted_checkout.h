#pragma once

#include "app/core/payments/checkout_launcher.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace velmora {

// The object a checkout page reaches as `VelmoraPay`: one text per message, nothing else. Kept
// apart from the session so that the page can call nothing but this.
class CheckoutChannel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the checkout")
 public:
  using QObject::QObject;
  Q_INVOKABLE void postMessage(const QString& text) { emit message(text); }
 signals:
  void message(const QString& text);
};

// One checkout on screen: the page's address, the channel, and the one result. The first event
// that delivers a result wins; every later one is ignored.
class CheckoutSession : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the checkout")
  Q_PROPERTY(QUrl url READ url CONSTANT FINAL)
  Q_PROPERTY(velmora::CheckoutChannel* channel READ channel CONSTANT FINAL)
  // What every page of the dialog runs first: defines `VelmoraPay` over the web channel.
  Q_PROPERTY(QString bootstrapScript READ bootstrapScript CONSTANT FINAL)
  Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged FINAL)

 public:
  // Where a page may lead: load it in the dialog, hand it to the browser, or go nowhere.
  enum Navigation { Load, OpenOutside, Block };
  Q_ENUM(Navigation)

  struct Rules {
    QUrl website;              // the website's origin
    QStringList gatewayHosts;  // the payment gateway's https hosts, or whole origins
  };

  CheckoutSession(QUrl url, Rules rules, std::function<void(const QUrl&)> openOutside, QObject* parent = nullptr);

  QUrl url() const { return url_; }
  CheckoutChannel* channel() const { return channel_; }
  QString bootstrapScript() const;
  bool finished() const { return result_.has_value(); }
  const std::optional<CheckoutResult>& result() const { return result_; }

  // A message from the page, with the address of the dialog's main frame when it came. Only the
  // website's own pages may speak for the checkout.
  Q_INVOKABLE void receive(const QString& text, const QUrl& mainFrameUrl);
  // A navigation the page asks for; links to elsewhere on https go to the browser.
  Q_INVOKABLE Navigation navigate(const QUrl& target, bool mainFrame);
  // The same as a yes or no for the view: whether the page loads in the dialog.
  Q_INVOKABLE bool loads(const QUrl& target, bool mainFrame) { return navigate(target, mainFrame) == Load; }
  // The close button.
  Q_INVOKABLE void closePressed();
  // The dialog went without a result (its page was left, or the view could not be made).
  Q_INVOKABLE void viewGone();
  // The web view could not be made here.
  Q_INVOKABLE void webViewFailed();
  // A line the page wrote to its JavaScript console: logged only at debug level (category
  // "velmora.checkout.page", off unless asked for), as `consoleLogLine` gives it.
  Q_INVOKABLE void consoleLine(const QString& text) const;
  // A console line as it may be logged: one line of at most 200 characters.
  static QString consoleLogLine(const QString& text);

  void finish(CheckoutResult result);

 signals:
  void finishedChanged();

 private:
  QUrl url_;
  Rules rules_;
  std::function<void(const QUrl&)> openOutside_;
  CheckoutChannel* channel_;
  std::optional<CheckoutResult> result_;
};

// The website's hosted checkout page for a payment, in a modal dialog with a web view. The dialog
// is drawn by the view that attaches itself (the payment page's screen); with none attached, or
// without a payment id, nothing is shown and the checkout fails at once.
class HostedCheckout : public QObject, public CheckoutLauncher {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the registry")
  Q_PROPERTY(velmora::CheckoutSession* session READ session NOTIFY sessionChanged FINAL)

 public:
  struct Options {
    QString websiteOrigin;
    QStringList gatewayHosts;
    // The student's identity token, or none; may throw.
    std::function<QCoro::Task<std::optional<QString>>()> idToken;
    // Hands a link to the system browser.
    std::function<void(const QUrl&)> openOutside;
    // Whether a web view can start in this process.
    bool webViews = true;
  };

  explicit HostedCheckout(Options options, QObject* parent = nullptr);
  ~HostedCheckout() override;

  QCoro::Task<CheckoutResult> open(qint64 amount, QString title, QString keyId, QString orderId,
                                   QString paymentId) override;

  // The page's address: the website origin, "/pay/", the payment id as one path segment and, with
  // a token, "#token=" and the encoded token; an empty URL for an id that is no segment ("", ".",
  // "..").
  static QUrl pageAddress(const QString& websiteOrigin, const QString& paymentId, const std::optional<QString>& token);
  // The most a message from the page may hold, in UTF-8 bytes; a longer one is ignored.
  static constexpr qsizetype kMaxMessageBytes = 64 * 1024;
  // What a message from the page means; none for a message that is ignored.
  static std::optional<CheckoutResult> readMessage(const QString& text);
  // Same scheme, host and port.
  static bool sameOrigin(const QUrl& a, const QUrl& b);

  // The view that draws the dialog comes and goes.
  Q_INVOKABLE void attachView();
  Q_INVOKABLE void detachView();

  CheckoutSession* session() const { return session_; }

 signals:
  void sessionChanged();

 private:
  Options options_;
  int views_ = 0;
  QPointer<CheckoutSession> session_;
};

}  // namespace velmora
