#pragma once

#include "app/features/boot/domain/boot_destination.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace velmora {

class BootCubit;
class MacUpdateStream;
class PageContext;
struct MacUpdateState;

// The update gate of the splash: starts an in-app update, shows its progress, and falls back to
// the download page in the browser when the update cannot run here.
class UpdateGate : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the splash page")
  // The progress of a running update; empty while none runs.
  Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY changed)
  // The fallback message; empty when there is none.
  Q_PROPERTY(QString message READ message NOTIFY changed)

 public:
  using Installer = std::function<std::unique_ptr<MacUpdateStream>()>;
  using LinkOpener = std::function<void(const QUrl&)>;
  // The download page as the latest version check left it.
  using DownloadUrl = std::function<QUrl()>;

  UpdateGate(Installer install, DownloadUrl downloadUrl, LinkOpener openLink, QObject* parent = nullptr);
  ~UpdateGate() override;

  QString progressLabel() const { return progressLabel_; }
  QString message() const { return message_; }
  bool isShown() const { return shown_; }
  // States that arrive while the gate is not shown end the update's subscription.
  void setShown(bool shown) { shown_ = shown; }

  // "Update app": ignored while an update runs (the button is busy then).
  Q_INVOKABLE void update();

 signals:
  void changed();

 private:
  void onState(const MacUpdateState& state);
  void fallBack();
  void openLink();
  void set(QString label, QString message);

  Installer install_;
  DownloadUrl downloadUrl_;
  LinkOpener openLink_;
  std::unique_ptr<MacUpdateStream> stream_;
  QString progressLabel_;
  QString message_;
  bool shown_ = false;
};

// The page of "/splash": runs the start decision behind the splash art, then leaves for the
// destination or stays on the update gate or the unreachable screen.
class SplashPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY lookChanged)
  Q_PROPERTY(velmora::UpdateGate* gate READ gate CONSTANT)

 public:
  // The splash art, the update gate over it, or the unreachable screen.
  enum Look { Splash, Update, Unreachable };
  Q_ENUM(Look)

  SplashPage(PageContext& pages, std::shared_ptr<BootCubit> cubit, UpdateGate::Installer install,
             UpdateGate::DownloadUrl downloadUrl, QObject* parent = nullptr);
  ~SplashPage() override;

  Look look() const { return look_; }
  UpdateGate* gate() const { return gate_; }

  // "Try again" on the unreachable screen: the splash art at once, and the decision again.
  Q_INVOKABLE void onRetry();

 signals:
  void lookChanged();

 private:
  void onDestination();
  void setLook(Look look);

  PageContext& pages_;
  std::shared_ptr<BootCubit> cubit_;
  UpdateGate* gate_;
  Look look_ = Splash;
};

}  // namespace velmora
