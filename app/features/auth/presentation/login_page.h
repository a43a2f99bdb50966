#pragma once

#include "app/features/auth/presentation/cubit/login_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>

namespace velmora {

class PageContext;

// The login route: owns its state holder, turns each state into what the screen shows, and goes
// on to sign-up or home once signed in. The panel's mode and the revoke reason live here, so they
// survive every state change.
class LoginPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(State state READ state NOTIFY stateChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
  // The sign-in that runs; NoMethod otherwise (also during a revoke).
  Q_PROPERTY(Method runningMethod READ runningMethod NOTIFY stateChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
  // Which sheet covers the screen.
  Q_PROPERTY(Sheet sheet READ sheet NOTIFY stateChanged)
  Q_PROPERTY(QString revokeLabel READ revokeLabel NOTIFY stateChanged)
  Q_PROPERTY(QString revokeFormError READ revokeFormError NOTIFY stateChanged)
  Q_PROPERTY(bool emailMode READ emailMode WRITE setEmailMode NOTIFY emailModeChanged)
  Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY reasonChanged)
  Q_PROPERTY(bool canSubmitReason READ canSubmitReason NOTIFY reasonChanged)

 public:
  enum State { Idle, Loading, Failed, DeviceExists, DeviceExhausted, RevokeForm, RevokeProcessing, Succeeded };
  Q_ENUM(State)
  enum Method { NoMethod, Google, Apple, Email };
  Q_ENUM(Method)
  enum Sheet { NoSheet, RevokeSheet, RequestRevokeSheet, RevokeFormSheet, InReviewSheet };
  Q_ENUM(Sheet)

  LoginPage(PageContext& pages, std::shared_ptr<LoginCubit> cubit, QObject* parent = nullptr);
  ~LoginPage() override;

  LoginCubit* cubit() const { return cubit_.get(); }

  State state() const;
  bool busy() const;
  Method runningMethod() const;
  QString errorMessage() const;
  Sheet sheet() const;
  QString revokeLabel() const;
  QString revokeFormError() const;
  bool emailMode() const { return emailMode_; }
  void setEmailMode(bool on);
  QString reason() const { return reason_; }
  void setReason(const QString& reason);
  bool canSubmitReason() const { return !reason_.trimmed().isEmpty(); }

  Q_INVOKABLE void onGoogle();
  // Register starts a Google sign-in too: a new account is made on first sign-in.
  Q_INVOKABLE void onRegister();
  // Sends only when the e-mail (trimmed) and the password (as typed) are not empty.
  Q_INVOKABLE void onEmail(const QString& email, const QString& password);
  Q_INVOKABLE void onRevoke();
  Q_INVOKABLE void onOpenRevokeForm();
  Q_INVOKABLE void onDismiss();
  // Sends the reason as typed, once it holds more than spaces.
  Q_INVOKABLE void onSubmitReason();

 signals:
  void stateChanged();
  void emailModeChanged();
  void reasonChanged();

 private:
  void follow();

  PageContext& pages_;
  std::shared_ptr<LoginCubit> cubit_;
  bool emailMode_ = false;
  QString reason_;
};

}  // namespace velmora
