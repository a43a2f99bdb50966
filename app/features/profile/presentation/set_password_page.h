#pragma once

#include "app/core/view_state/result.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace velmora {

class PageContext;

// Sets a password on the signed-in account (or adds an e-mail and password sign-in to an account
// that has only Google). Two local rules come first; the page keeps its small state itself.
class SetPasswordPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY fieldsChanged FINAL)
  Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY fieldsChanged FINAL)
  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool done READ done NOTIFY stateChanged FINAL)
  // The line under the fields; "" for none.
  Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)

 public:
  struct Deps {
    // Runs the account's set-password operation; taken anew at each save.
    std::function<QCoro::Task<Result<void>>(QString)> setPassword;
    // Whether a page lies below this one.
    std::function<bool()> canPop;
  };

  SetPasswordPage(PageContext& pages, Deps deps, QObject* parent = nullptr);

  QString newPassword() const { return newPassword_; }
  void setNewPassword(const QString& text);
  QString confirmation() const { return confirmation_; }
  void setConfirmation(const QString& text);
  bool busy() const { return busy_; }
  bool done() const { return done_; }
  QString error() const { return error_; }

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onSave();
  QCoro::Task<void> save();

 signals:
  void fieldsChanged();
  void stateChanged();

 private:
  PageContext& pages_;
  Deps deps_;
  QString newPassword_;
  QString confirmation_;
  bool busy_ = false;
  bool done_ = false;
  QString error_;
};

}  // namespace velmora
