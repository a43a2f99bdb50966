#pragma once

#include "app/features/notifications/presentation/notifications_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <memory>

namespace velmora {

class PageContext;

// The notifications route: a read-only list fetched when the page is made. Rows take no taps.
class NotificationsPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
  // One entry per notification in the order received: `title`, `body`, `avatar` (the picture's
  // address, "" for none), `fallback` (the stand-in picture, cycling 1 to 4 by position) and
  // `unread`.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged FINAL)

 public:
  enum Look { Loading, Empty, List, Failure };
  Q_ENUM(Look)

  NotificationsPage(PageContext& pages, std::shared_ptr<NotificationsCubit> cubit, QObject* parent = nullptr);
  ~NotificationsPage() override;

  NotificationsCubit* cubit() const { return cubit_.get(); }
  Look look() const;
  QString message() const { return cubit_->state().message(); }
  QVariantList rows() const;

  // The shipped stand-in picture of the row at `index`: 1, 2, 3, 4, 1, … by position.
  static QString fallbackAvatar(int index);

  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onProfile();

 signals:
  void stateChanged();

 private:
  PageContext& pages_;
  std::shared_ptr<NotificationsCubit> cubit_;
};

}  // namespace velmora
