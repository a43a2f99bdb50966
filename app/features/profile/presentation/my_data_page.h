#pragma once

#include "app/features/profile/presentation/cubit/my_data_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <memory>

namespace velmora {

class PageContext;

// The personal data the service holds, by category, with deletion of categories and of the
// whole account. Both deletions ask first; once the account is gone the page goes to /login.
class MyDataPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
  // One row per category: `id`, `title`, `description`, `count` (text, "Empty" for none),
  // `empty`, `ticked`.
  Q_PROPERTY(QVariantList categories READ categories NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString retained READ retained NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool canDeleteSelected READ canDeleteSelected NOTIFY stateChanged FINAL)
  // The line under the delete button; "" for none.
  Q_PROPERTY(QString notice READ notice NOTIFY stateChanged FINAL)
  Q_PROPERTY(Confirm confirming READ confirming NOTIFY confirmingChanged FINAL)
  Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY confirmingChanged FINAL)
  Q_PROPERTY(QString confirmBody READ confirmBody NOTIFY confirmingChanged FINAL)
  Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY confirmingChanged FINAL)

 public:
  enum Look { Loading, Data, Failure };
  Q_ENUM(Look)
  // The question the confirmation dialog asks, if it is up.
  enum Confirm { NoQuestion, DeleteSelected, DeleteAccount };
  Q_ENUM(Confirm)

  MyDataPage(PageContext& pages, std::shared_ptr<MyDataCubit> cubit, QObject* parent = nullptr);
  ~MyDataPage() override;

  Look look() const;
  QString message() const { return cubit_->state().data.message(); }
  QVariantList categories() const;
  QString retained() const;
  bool busy() const { return cubit_->state().busy; }
  bool canDeleteSelected() const { return !cubit_->state().selected.isEmpty(); }
  QString notice() const { return cubit_->state().notice.value_or(QString()); }
  Confirm confirming() const { return confirming_; }
  QString confirmTitle() const;
  QString confirmBody() const;
  QString confirmLabel() const;

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onRetry();
  // Categories that hold nothing cannot be ticked; nothing reacts while a deletion runs.
  Q_INVOKABLE void onToggle(const QString& id);
  // Each opens the confirmation; only a yes runs the deletion.
  Q_INVOKABLE void onDeleteSelected();
  Q_INVOKABLE void onDeleteAccount();
  Q_INVOKABLE void onConfirmAnswered(bool yes);

 signals:
  void stateChanged();
  void confirmingChanged();

 private:
  void setConfirming(Confirm confirming);
  void onCubitChanged();

  PageContext& pages_;
  std::shared_ptr<MyDataCubit> cubit_;
  Confirm confirming_ = NoQuestion;
  bool accountDeleted_ = false;
};

}  // namespace velmora
