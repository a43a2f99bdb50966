#include "app/core/invite/invite_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

namespace velmora {

std::optional<QString> InviteClipboard::read() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return std::nullopt;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  if (!data || !data->hasText()) return std::nullopt;
  return parse(data->text());
}

std::optional<QString> InviteClipboard::parse(const std::optional<QString>& text) {
  static const QString prefix = QStringLiteral("velmora-invite:");
  static const QRegularExpression name(QStringLiteral("^[a-z0-9_]{3,24}$"));
  const QString t = text.value_or(QString()).trimmed().toLower();
  if (!t.startsWith(prefix)) return std::nullopt;
  const QString rest = t.mid(prefix.size());
  if (!name.match(rest).hasMatch()) return std::nullopt;
  return rest;
}

}  // namespace velmora
