/*
 * Runs a hosted checkout page and turns what happens to it into one result. `HostedCheckout::open`
 * needs an attached view, asks for the optional token, publishes a `CheckoutSession` through
 * `session` and waits for its `finishedChanged`. Page messages, the close button, a departing view
 * and a failed web view all end in `CheckoutSession::finish`, whose signal resumes `open`. The
 * session compares origins both to accept messages and to decide where the page may lead.
 */
#include "app/features/payment/presentation/checkout/hosted_checkout.h"

#include "app/core/error/exceptions.h"
#include "app/core/utils/json.h"
#include "app/core/utils/json_parse.h"
#include "app/core/utils/path_segment.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QLoggingCategory>

namespace velmora {

namespace {

const QString kPaymentFailed = QStringLiteral("payment_failed");
// No web view can start in this process, so the page cannot be shown.
const QString kCheckoutUnavailable = QStringLiteral("checkout_unavailable");

Q_LOGGING_CATEGORY(checkoutPageLog, "velmora.checkout.page", QtInfoMsg)

int defaultPort(const QUrl& url) { return url.scheme() == QLatin1String("https") ? 443 : 80; }

// Defines `VelmoraPay` for the page's scripts; messages posted before the channel is up wait.
const char kChannelGlue[] = R"JS(
(function () {
  if (window.VelmoraPay) return;
  var pending = [];
  var target = null;
  window.VelmoraPay = {
    postMessage: function (text) {
      text = String(text);
      if (target) target.postMessage(text); else pending.push(text);
    }
  };
  if (typeof qt === 'undefined' || !qt.webChannelTransport) return;
  new QWebChannel(qt.webChannelTransport, function (channel) {
    target = channel.objects.velmoraPay;
    pending.splice(0).forEach(function (t) { target.postMessage(t); });
  });
})();
)JS";

}  // namespace

CheckoutSession::CheckoutSession(QUrl url, Rules rules, std::function<void(const QUrl&)> openOutside, QObject* parent)
    : QObject(parent),
      url_(std::move(url)),
      rules_(std::move(rules)),
      openOutside_(std::move(openOutside)),
      channel_(new CheckoutChannel(this)) {}

// The library goes first because the glue constructs its `QWebChannel`. If the library cannot be
// opened the script is empty and `VelmoraPay` stays undefined.
QString CheckoutSession::bootstrapScript() const {
  // The web channel's client library ships inside Qt WebChannel, which the dialog's view has
  // loaded by the time it asks.
  QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
  if (!library.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(library.readAll()) + QString::fromUtf8(kChannelGlue);
}

QString CheckoutSession::consoleLogLine(const QString& text) {
  constexpr qsizetype kMaxChars = 200;
  // One character over the limit is enough to tell that the text is too long, without copying all
  // of it: 300 characters become 201 here, then 199 and the ellipsis, 200 in all.
  QString line = text.left(kMaxChars + 1);
  for (QChar& c : line)
    if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph || c.unicode() < 0x20)
      c = QLatin1Char(' ');
  if (line.size() > kMaxChars) {
    line.truncate(kMaxChars - 1);
    // A cut between the halves of a surrogate pair would leave half a character, so that half goes
    // too.
    if (!line.isEmpty() && line.back().isHighSurrogate()) line.chop(1);
    line += QChar(0x2026);
  }
  return line;
}

void CheckoutSession::consoleLine(const QString& text) const {
  qCDebug(checkoutPageLog).noquote() << consoleLogLine(text);
}

void CheckoutSession::receive(const QString& text, const QUrl& mainFrameUrl) {
  if (!HostedCheckout::sameOrigin(mainFrameUrl, rules_.website)) return;
  if (std::optional<CheckoutResult> result = HostedCheckout::readMessage(text)) finish(*result);
}

CheckoutSession::Navigation CheckoutSession::navigate(const QUrl& target, bool mainFrame) {
  if (target == QUrl(QStringLiteral("about:blank"))) return Load;
  if (HostedCheckout::sameOrigin(target, rules_.website)) return Load;
  const bool https = target.scheme() == QLatin1String("https") && !target.host().isEmpty();
  // A gateway entry is a host (reached over https) or a whole origin ("scheme://host:port").
  for (const QString& gateway : rules_.gatewayHosts) {
    // A bare host matches on any port, but only over https; a whole origin also fixes the scheme
    // and the port.
    if (gateway.contains(QStringLiteral("://")) ? HostedCheckout::sameOrigin(target, QUrl(gateway))
                                                : https && target.host().compare(gateway, Qt::CaseInsensitive) == 0)
      return Load;
  }
  // Only the main frame can send a link to the browser: the same https address in a subframe is
  // blocked, as is any other scheme that matched nothing above.
  if (https && mainFrame) {
    if (openOutside_) openOutside_(target);
    return OpenOutside;
  }
  return Block;
}

void CheckoutSession::closePressed() { finish(CheckoutResult::cancelledResult()); }

void CheckoutSession::viewGone() { finish(CheckoutResult::cancelledResult()); }

void CheckoutSession::webViewFailed() { finish(CheckoutResult::failedResult(kCheckoutUnavailable)); }

void CheckoutSession::finish(CheckoutResult result) {
  if (result_) return;
  // Stored before the signal, because `open` reads the result as soon as the signal wakes it.
  result_ = std::move(result);
  emit finishedChanged();
}

HostedCheckout::HostedCheckout(Options options, QObject* parent) : QObject(parent), options_(std::move(options)) {
  while (options_.websiteOrigin.endsWith(QLatin1Char('/'))) options_.websiteOrigin.chop(1);
}

HostedCheckout::~HostedCheckout() = default;

QUrl HostedCheckout::pageAddress(const QString& websiteOrigin, const QString& paymentId,
                                 const std::optional<QString>& token) {
  QString origin = websiteOrigin;
  while (origin.endsWith(QLatin1Char('/'))) origin.chop(1);
  QString segment;
  try {
    segment = pathSegment(paymentId);
  } catch (const ArgumentError&) {
    return {};  // "", "." or "..": the address would name another page of the website
  }
  QString address = origin + QStringLiteral("/pay/") + segment;
  // The token as a URI component: everything but letters, digits and - _ . ! ~ * ' ( ) encoded.
  static const QByteArray keep = QByteArrayLiteral("!~*'()");
  // The token travels in the fragment, which a browser does not send with the page request. A
  // token "a/b" gives "#token=a%2Fb".
  if (token) address += QStringLiteral("#token=") + QString::fromLatin1(QUrl::toPercentEncoding(*token, keep));
  return QUrl(address, QUrl::StrictMode);
}

// "success" gives success; "failure" gives a cancellation for the code "cancelled" and otherwise a
// failure with the code as its reason. An ignored message leaves the session open, so a later one
// can still deliver the result.
std::optional<CheckoutResult> HostedCheckout::readMessage(const QString& text) {
  // A UTF-8 form is never shorter than the UTF-16 one: a long text is refused before it is copied.
  if (text.size() > kMaxMessageBytes) return std::nullopt;
  const QByteArray bytes = text.toUtf8();
  // The first check counts UTF-16 units, this one bytes: 30000 euro signs pass the first but take
  // 90000 bytes, over the limit of 65536.
  if (bytes.size() > kMaxMessageBytes) return std::nullopt;
  Json message;
  try {
    message = json::parse(bytes);
  } catch (...) {
    return std::nullopt;  // not JSON: an empty object, which says nothing
  }
  if (!message.is_object()) return std::nullopt;
  const auto status = message.find("status");
  if (status == message.end() || !status->is_string()) return std::nullopt;
  if (*status == "success") return CheckoutResult::successResult();
  if (*status != "failure") return std::nullopt;
  const auto code = message.find("code");
  // A missing or null code still counts as a failure, under the general reason, while a code of
  // another type makes the whole message ignored.
  if (code == message.end() || code->is_null()) return CheckoutResult::failedResult(kPaymentFailed);
  if (!code->is_string()) return std::nullopt;
  const QString why = QString::fromStdString(code->get<std::string>());
  if (why == QLatin1String("cancelled")) return CheckoutResult::cancelledResult();
  return CheckoutResult::failedResult(why);
}

bool HostedCheckout::sameOrigin(const QUrl& a, const QUrl& b) {
  // A port left out counts as the scheme's default, so https with no port equals https with port
  // 443. An address without a host matches nothing, not even itself.
  return a.isValid() && b.isValid() && !a.host().isEmpty() && a.scheme() == b.scheme() &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

void HostedCheckout::attachView() { ++views_; }

// Views are counted, so an open checkout is cancelled only when the last one leaves. The count
// stays at zero on an extra detach; a negative count would make the next attached view look
// absent.
void HostedCheckout::detachView() {
  if (views_ > 0) --views_;
  if (views_ == 0 && session_) session_->viewGone();
}

// Only the payment id is used. The address is built here without a token just to test the id,
// before a token is requested.
QCoro::Task<CheckoutResult> HostedCheckout::open(qint64, QString, QString, QString, QString paymentId) {
  if (views_ == 0 || pageAddress(options_.websiteOrigin, paymentId, std::nullopt).isEmpty())
    co_return CheckoutResult::failedResult(kPaymentFailed);
  if (!options_.webViews) co_return CheckoutResult::failedResult(kCheckoutUnavailable);

  // The launcher can be destroyed while the token is awaited, so `self` is checked before any
  // member is touched again.
  QPointer<HostedCheckout> self(this);
  std::optional<QString> token;
  if (options_.idToken) {
    try {
      auto request = options_.idToken();
      token = co_await std::move(request);
    } catch (...) {
      token.reset();  // the page opens without one
    }
  }
  if (!self) co_return CheckoutResult::cancelledResult();
  // The view may have detached during the wait, and a session opened now would have nothing to
  // draw it.
  if (views_ == 0) co_return CheckoutResult::failedResult(kPaymentFailed);

  // One dialog at a time: a checkout still open is given up.
  if (session_) session_->viewGone();

  auto* session =
      new CheckoutSession(pageAddress(options_.websiteOrigin, paymentId, token),
                          {QUrl(options_.websiteOrigin), options_.gatewayHosts}, options_.openOutside, this);
  // The session is a child of the launcher and goes with it, so it may be gone when the wait ends;
  // that counts as cancelled.
  QPointer<CheckoutSession> guarded(session);
  session_ = session;
  emit sessionChanged();
  auto finished = qCoro(session, &CheckoutSession::finishedChanged);
  co_await std::move(finished);
  if (!guarded) co_return CheckoutResult::cancelledResult();
  const CheckoutResult result = *guarded->result();
  // A newer `open` may already have put its own session here, and clearing that would take the new
  // dialog off the screen.
  if (self && session_ == guarded) {
    session_ = nullptr;
    emit sessionChanged();
  }
  // Deletion is deferred because this code can be running inside the session's own
  // `finishedChanged` signal; the result was copied above.
  guarded->deleteLater();
  co_return result;
}

}  // namespace velmora
