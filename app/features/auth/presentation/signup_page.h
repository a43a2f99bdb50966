#pragma once

#include "app/features/auth/presentation/cubit/signup_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class PageContext;

// The sign-up route: owns its state holder, loads the account's kind, fills the friend field once
// from an invite on the clipboard, and goes on to onboarding once registered. The fields' texts
// live in the screen's inputs; the state follows them through the `on…Edited` calls.
class SignUpPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(bool viaApple READ viaApple NOTIFY stateChanged)
  Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
  Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY stateChanged)
  // The last failed registration's message, "" when none.
  Q_PROPERTY(QString error READ error NOTIFY stateChanged)
  // Set once, from the clipboard's invite, when the friend field was still empty.
  Q_PROPERTY(QString friendFill READ friendFill NOTIFY friendFillChanged)

 public:
  // The invite user name on the clipboard, if any.
  using InviteReader = std::function<std::optional<QString>()>;

  // Without a reader, the clipboard's invite is read.
  SignUpPage(PageContext& pages, std::shared_ptr<SignUpCubit> cubit, InviteReader readInvite = {},
             QObject* parent = nullptr);
  ~SignUpPage() override;

  SignUpCubit* cubit() const { return cubit_.get(); }

  bool viaApple() const { return cubit_->state().viaApple; }
  bool submitting() const { return cubit_->state().submitting; }
  bool canSubmit() const { return cubit_->state().canSubmit(); }
  QString error() const { return cubit_->state().error.value_or(QString()); }
  QString friendFill() const { return friendFill_; }

  // Reads the clipboard's invite; the screen calls it when first shown. Later calls do nothing.
  Q_INVOKABLE void readInviteOnce();
  Q_INVOKABLE void onNameEdited(const QString& text);
  Q_INVOKABLE void onRollEdited(const QString& text);
  Q_INVOKABLE void onFriendEdited(const QString& text);
  Q_INVOKABLE void onSubmit();
  Q_INVOKABLE void onHaveAccount();
  Q_INVOKABLE void onTerms();
  Q_INVOKABLE void onPrivacy();

 signals:
  void stateChanged();
  void friendFillChanged();

 private:
  void follow();

  PageContext& pages_;
  std::shared_ptr<SignUpCubit> cubit_;
  InviteReader readInvite_;
  bool clipboardRead_ = false;
  bool left_ = false;
  QString friendFill_;
};

}  // namespace velmora
