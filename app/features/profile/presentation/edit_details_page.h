#pragma once

#include "app/features/profile/presentation/cubit/edit_details_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <memory>

namespace velmora {

class PageContext;

// The form for name, username, e-mail address and semester. Its fields are filled once, when the
// profile first arrives; a save that succeeds closes the page.
class EditDetailsPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool nameEditable READ nameEditable NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString profileName READ profileName NOTIFY stateChanged FINAL)
  // The texts the fields start with, set once.
  Q_PROPERTY(QString nameField READ nameField NOTIFY fieldsFilled FINAL)
  Q_PROPERTY(QString usernameField READ usernameField NOTIFY fieldsFilled FINAL)
  Q_PROPERTY(QString emailField READ emailField NOTIFY fieldsFilled FINAL)
  Q_PROPERTY(UsernameLine usernameLine READ usernameLine NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString usernameMessage READ usernameMessage NOTIFY stateChanged FINAL)
  // "Select", or the semester's label.
  Q_PROPERTY(QString semesterText READ semesterText NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool saving READ saving NOTIFY stateChanged FINAL)
  // Semester 1 to 8: `number`, `label`, `current`.
  Q_PROPERTY(QVariantList semesterRows READ semesterRows NOTIFY stateChanged FINAL)

 public:
  // No line; a muted note (checking, available, no verdict); the server's reason, strong.
  enum UsernameLine { NoLine, Muted, Strong };
  Q_ENUM(UsernameLine)

  EditDetailsPage(PageContext& pages, std::shared_ptr<EditDetailsCubit> cubit, QObject* parent = nullptr);
  ~EditDetailsPage() override;

  EditDetailsCubit* cubit() const { return cubit_.get(); }
  bool hasProfile() const { return cubit_->state().profile.has_value(); }
  bool nameEditable() const { return cubit_->state().nameEditable(); }
  QString profileName() const;
  QString nameField() const { return nameField_; }
  QString usernameField() const { return usernameField_; }
  QString emailField() const { return emailField_; }
  UsernameLine usernameLine() const;
  QString usernameMessage() const;
  QString semesterText() const;
  QString error() const { return cubit_->state().error.value_or(QString()); }
  bool saveEnabled() const;
  bool saving() const { return cubit_->state().saving; }
  QVariantList semesterRows() const;

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onNameChanged(const QString& text);
  Q_INVOKABLE void onUsernameChanged(const QString& text);
  Q_INVOKABLE void onPickSemester();
  Q_INVOKABLE void onSemesterChosen(int number);
  Q_INVOKABLE void onSave(const QString& email);

 signals:
  void stateChanged();
  void fieldsFilled();

 private:
  void react();

  PageContext& pages_;
  std::shared_ptr<EditDetailsCubit> cubit_;
  EditDetailsState last_;
  QString nameField_;
  QString usernameField_;
  QString emailField_;
  bool popped_ = false;
};

}  // namespace velmora
