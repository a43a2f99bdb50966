#include "shell/app_identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace velmora::shell {

void applyAppIdentity() {
  // X11 takes the window's class from the application name; people see the display name.
  QGuiApplication::setApplicationName(QString::fromLatin1(kAppId));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
  QGuiApplication::setOrganizationName(QStringLiteral("Velmora"));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora/%1.svg").arg(QString::fromLatin1(kAppId))));
}

}  // namespace velmora::shell
