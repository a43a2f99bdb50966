#include "app/core/layout/app_shell_rules.h"

namespace velmora {

const QStringList& AppShellRules::tabPaths() {
  static const QStringList paths = {QStringLiteral("/home"), QStringLiteral("/for-you"), QStringLiteral("/support"),
                                    QStringLiteral("/cart")};
  return paths;
}

int AppShellRules::tabIndex(const QString& path) {
  const QStringList& tabs = tabPaths();
  for (int i = 0; i < tabs.size(); ++i)
    if (path.startsWith(tabs[i])) return i;
  return -1;
}

QString AppShellRules::tabPath(int index) {
  const QStringList& tabs = tabPaths();
  return index >= 0 && index < tabs.size() ? tabs[index] : QString();
}

double AppShellRules::maxWidth(const QString& path) {
  if (path.startsWith(QLatin1String("/cart"))) return 900;
  if (path.startsWith(QLatin1String("/notifications"))) return 960;
  return 0;
}

bool AppShellRules::keepsTopInset(const QString& path) {
  return path != QLatin1String("/home") && path != QLatin1String("/for-you");
}

}  // namespace velmora
